#include "industry/Aufträge.h"

#include "forms/Auftragsregel.h"
#include "industry/Zweivorrat.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"

#include <algorithm>

namespace {

using A = Auftragsart;
using P = Fabrikprodukt;
using W = Ware;

const Auftragsregel Regeln[] = {
    {"Bauholz-Produktion:", P::Bauholz, 2, 1, {{{W::Holz, 2, 2}}}, 1, false, Fabrik::Sägewerk, A::Papier, 3},
    {"Papier-Produktion:", P::Papier, 2, 1, {{{W::Holz, 2, 2}}}, 1, false, Fabrik::Sägewerk, A::Bauholz, 3},
    {"Stoff-Produktion:", P::Stoff, 2, 1, {{{W::Baumwolle, 2, 2}}}, 1, true, Fabrik::Textilfabrik, {}, 0},
    {"Stahl-Produktion:",
     P::Stahl,
     2,
     1,
     {{{W::Kohle, 1, 2}, {W::Eisen, 1, 3}}},
     2,
     false,
     Fabrik::Stahlwerk,
     {},
     0},
    {"Möbel-Produktion:", P::Möbel, 2, 1, {{{W::Bauholz, 2, 2}}}, 1, false, Fabrik::Möbelfabrik, {}, 0},
    {"Bekleidungs-Produktion:",
     P::Bekleidung,
     2,
     1,
     {{{W::Stoff, 2, 2}}},
     1,
     false,
     Fabrik::Bekleidungsfabrik,
     {},
     0},
    {"Eisenwaren-Produktion:",
     P::Eisenwaren,
     2,
     1,
     {{{W::Stahl, 2, 2}}},
     1,
     false,
     Fabrik::Metallwerke,
     A::Waffen,
     3},
    {"Waffen-Produktion:",
     P::Waffen,
     2,
     1,
     {{{W::Stahl, 2, 2}}},
     1,
     false,
     Fabrik::Metallwerke,
     A::Eisenwaren,
     3},
    {"Waggon-Produktion:",
     P::Waggons,
     2,
     1,
     {{{W::Stahl, 1, 2}, {W::Bauholz, 1, 3}}},
     2,
     false,
     Fabrik::Rangierbahnhof,
     {},
     0},
    {"Ungelernte Arbeiter-Anwerbung:",
     {},
     0,
     0,
     {{{W::Nahrungsmittel, 1, 1}, {W::Bekleidung, 1, 2}, {W::Möbel, 1, 3}}},
     3,
     false,
     {},
     {},
     0},
};

Zweivorrat<int32_t> Fasern(Spielzustand& s) {
    return {{&s.Lagerbestand[W::Baumwolle], &s.Lagerbestand[W::Wolle]},
            {&s.VerbrauchBaumwolle, &s.VerbrauchWolle}};
}

} // namespace

const Auftragsregel& RegelVon(Auftragsart a) {
    return Tabellenwert(Regeln, Nr(a));
}

int32_t& Auftragsmenge(Spielzustand& s, Auftragsart a) {
    const Auftragsregel& r = RegelVon(a);
    return r.Produkt ? s.Fabrikproduktion[*r.Produkt]
                     : s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter];
}

int32_t Auftragsmenge(const Spielzustand& s, Auftragsart a) {
    const Auftragsregel& r = RegelVon(a);
    return r.Produkt ? s.Fabrikproduktion[*r.Produkt]
                     : s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter];
}

int32_t Reglerhöchstwert(const Spielzustand& s, Auftragsart a) {
    const Auftragsregel& r = RegelVon(a);
    return r.Kapazität ? std::max(s.Kapazität[*r.Kapazität], 0) : 2;
}

Auftragslauf AuftragBuchen(Spielzustand& s, Meldungen& ListLauf, Auftragsart a, int64_t wunsch,
                           int64_t gebucht, int64_t nachbarwert) {
    const Auftragsregel& r = RegelVon(a);
    const int64_t höchst = Reglerhöchstwert(s, a);
    // The limits in the order the step-down tests them, each with its marker line.
    std::array<forms::Grenze, 5> grenzen{};
    std::array<int, 5> linien{};
    size_t n = 0;
    auto dazu = [&](forms::Grenze g, int linie) {
        grenzen[n] = g;
        linien[n++] = linie;
    };
    if (r.Nachbar) dazu(forms::Grenze::Raum(höchst, nachbarwert), r.LinieKapazität);
    if (r.Arbeit > 0)
        dazu(forms::Grenze::Eingänge({forms::Von(s.VerfügbareArbeitskräfte, r.Arbeit)}), r.LinieArbeit);
    for (int i = 0; i < r.Zutatenzahl; ++i) {
        const Zutat& z = r.Zutaten[i];
        if (r.Faser)
            dazu(forms::Grenze::Eingänge({forms::Bestand(
                     int64_t{s.Lagerbestand[W::Baumwolle]} + s.Lagerbestand[W::Wolle], z.je)}),
                 z.linie);
        else
            dazu(forms::Grenze::Eingänge({forms::Von(s.Lagerbestand[z.ware], z.je)}), z.linie);
    }
    const std::span<const forms::Grenze> liste(grenzen.data(), n);

    int32_t& bestellt = Auftragsmenge(s, a);
    const forms::Abstufung stufe = forms::Abstufen(
        {std::clamp<int64_t>(wunsch, 0, höchst), gebucht, bestellt, forms::Untergrenze::Null}, liste);
    Auftragslauf lauf;
    lauf.wert = static_cast<int32_t>(stufe.wert);
    lauf.geändert = stufe.geändert;
    for (size_t i = 0; i < n; ++i)
        if (stufe.Markiert(i)) lauf.linien |= Linie(linien[i]);
    if (stufe.geändert) ListLauf.Dazu(r.Zeile, stufe.wert);
    bestellt = lauf.wert;

    forms::Buchen(liste, stufe.buchen);
    const int64_t faser = r.Faser ? r.Zutaten[0].je * stufe.buchen : 0;
    if (faser > 0) Entnehmen(Fasern(s), faser);
    if (faser < 0) Zurückgeben(Fasern(s), -faser);
    return lauf;
}
