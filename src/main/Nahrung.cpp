#include "main/Nahrung.h"

#include "services/Bevölkerung.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <string_view>

namespace {

using G = Arbeitergruppe;

struct Sterbegruppe {
    G Gruppe;
    std::string_view Text;
};

// Bergmänner (Gold) eat but never die.
constexpr Sterbegruppe Sterbefolge[] = {
    {G::BergmännerKohle, "Gestorbene Kohle - Bergmänner:"},
    {G::BergmännerEisen, "Gestorbene Eisen - Bergmänner:"},
    {G::LandwirteBaumwollanbau, "Gestorbene Baumwollanbau - Landwirte:"},
    {G::ViehzüchterWollproduktion, "Gestorbene Wollproduktion - Viehzüchter:"},
    {G::Förster, "Gestorbene Förster:"},
    {G::Pferdezüchter, "Gestorbene Pferdezüchter:"},
    {G::Ölarbeiter, "Gestorbene Ölarbeiter:"},
};

} // namespace

Nahrungsergebnis NahrungVerteilen(Spielzustand& s, Meldungen& ListLauf) {
    const int64_t P = NahrungsbedarfBerechnen(s);

    // The unfed: each food's shortfall in persons, the largest kept.
    int64_t H = 0;
    const int64_t getreide = s.Lagerbestand[Ware::Getreide];
    if (getreide < P) H = P - getreide;
    struct Anteil {
        Nahrungsart Art;
        int64_t Personen; // persons one unit feeds
    };
    for (Anteil a :
         {Anteil{Nahrungsart::Obst, 2}, Anteil{Nahrungsart::Fleisch, 4}, Anteil{Nahrungsart::Fisch, 4}}) {
        const int64_t bedarf = P / a.Personen;
        const int64_t lager = s.Lagerbestand[WareVon(a.Art)];
        if (lager < bedarf && a.Personen * (bedarf - lager) > H) H = a.Personen * (bedarf - lager);
    }
    H = std::min(H, P);

    const int64_t satt = P - H;
    Dazu(s.Lagerbestand[Ware::Getreide], -satt);
    Dazu(s.Lagerbestand[Ware::Obst], -(satt / 2));
    Dazu(s.Lagerbestand[Ware::Fleisch], -(satt / 4));
    Dazu(s.Lagerbestand[Ware::Fisch], -(satt / 4));

    const int64_t D = std::max<int64_t>(H - s.Lagerbestand[Ware::Nahrungsmittel], 0);
    Dazu(s.Lagerbestand[Ware::Nahrungsmittel], -(H - D));

    // Deaths in labour units: a Meister counts 4, a Facharbeiter 2, an unskilled worker 1.
    auto& A = s.Arbeiter;
    const int64_t M = std::min<int64_t>(D / 4, A[Ausbildungsstufe::Meister]);
    const int64_t F = std::min<int64_t>((D - 4 * M) / 2, A[Ausbildungsstufe::Facharbeiter]);
    int64_t U = D - 4 * M - 2 * F;
    int64_t R = 0;
    if (U > A[Ausbildungsstufe::UngelernteArbeiter]) {
        R = U - A[Ausbildungsstufe::UngelernteArbeiter];
        U = A[Ausbildungsstufe::UngelernteArbeiter];
    }
    if (U > 0) {
        ListLauf.Dazu("Gestorbene ungelernte Arbeiter:", U);
        Dazu(A[Ausbildungsstufe::UngelernteArbeiter], -U);
    }
    if (F > 0) {
        ListLauf.Dazu("Gestorbene Facharbeiter:", F);
        Dazu(A[Ausbildungsstufe::Facharbeiter], -F);
    }
    if (M > 0) {
        ListLauf.Dazu("Gestorbene Meister:", M);
        Dazu(A[Ausbildungsstufe::Meister], -M);
    }

    // The help topic counts the raw-material workers the rest would kill, before looking at them.
    const int64_t RW = R / 4;
    if (R > 3) {
        for (const Sterbegruppe& g : Sterbefolge) {
            int32_t& n = s.Rohstoffarbeiter[g.Gruppe];
            if (4 * int64_t{n} <= R) {
                if (n > 0) ListLauf.Dazu(g.Text, n);
                R -= 4 * int64_t{n};
                n = 0;
            } else {
                const int64_t k = R / 4;
                if (k > 0) ListLauf.Dazu(g.Text, k);
                Dazu(n, -k);
                R = 0;
            }
        }
    }

    Nahrungsergebnis ergebnis{P, std::nullopt};
    const int64_t S = U + F + M + RW;
    if (S == 1)
        ergebnis.Hilfethema = "Ein Arbeiter gestorben";
    else if (S > 1)
        ergebnis.Hilfethema = "Mehrere Arbeiter gestorben";

    Setzen(s.VerfügbareArbeitskräfte, Arbeitseinheiten(s));
    return ergebnis;
}
