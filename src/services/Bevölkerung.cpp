#include "services/Bevölkerung.h"

#include "services/Sättigung.h"
#include "state/Spielzustand.h"

namespace {

using G = Arbeitergruppe;

// The four food-growing groups (Landwirte for Obst and Getreide, Viehzüchter for Fleisch, Angler)
// feed themselves.
constexpr G Nichtbauern[] = {
    G::BergmännerKohle,           G::BergmännerEisen, G::BergmännerGold, G::LandwirteBaumwollanbau,
    G::ViehzüchterWollproduktion, G::Förster,         G::Pferdezüchter,  G::Ölarbeiter};

int64_t Arbeiterzahl(const Spielzustand& s) {
    int64_t p = 0;
    for (Ausbildungsstufe a : Alle<Ausbildungsstufe>()) p += s.Arbeiter[a];
    return p;
}

} // namespace

int64_t Bevölkerung(const Spielzustand& s) {
    int64_t p = Arbeiterzahl(s);
    for (G g : Nichtbauern) p += s.Rohstoffarbeiter[g];
    return p;
}

int64_t Köpfe(const Spielzustand& s) {
    int64_t p = Arbeiterzahl(s);
    for (G g : Alle<G>()) p += s.Rohstoffarbeiter[g];
    return p;
}

int64_t Arbeitseinheiten(const Spielzustand& s) {
    int64_t einheiten = 0;
    for (Ausbildungsstufe a : Alle<Ausbildungsstufe>())
        einheiten += int64_t{Arbeitskräfte(a)} * s.Arbeiter[a];
    return einheiten;
}

int64_t NahrungsbedarfBerechnen(Spielzustand& s) {
    const int64_t P = Bevölkerung(s);
    Setzen(s.Nahrungsbedarf[Nahrungsart::Getreide], P);
    Setzen(s.Nahrungsbedarf[Nahrungsart::Obst], P / 2);
    Setzen(s.Nahrungsbedarf[Nahrungsart::Fleisch], P / 4);
    Setzen(s.Nahrungsbedarf[Nahrungsart::Fisch], P / 4);
    return P;
}
