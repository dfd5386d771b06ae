#include "military/Rekrutierung.h"

#include "services/Bestellung.h"
#include "state/Spielzustand.h"

#include <stdexcept>
#include <vector>

namespace {

using A = Ausbildungsstufe;
using E = Einheitentyp;

// Grenadiere take a Meister, as Pioniere do.
constexpr Einheitenart Arten[] = {
    {E::Plänkler, A::UngelernteArbeiter, 1, 0, 200, "5", 6, 6, "Plänkler-Ausbildung:"},
    {E::Infanterie, A::UngelernteArbeiter, 1, 0, 500, "10", 4, 5, "Infanterie-Ausbildung:"},
    {E::Grenadiere, A::Meister, 2, 0, 5000, "12", 4, 5, "Grenadiere-Ausbildung:"},
    {E::Pioniere, A::Meister, 1, 0, 1000, "1 / 30", 4, 5, "Pioniere-Ausbildung:"},
    {E::Husaren, A::Facharbeiter, 1, 1, 100, "7", 11, 3, "Husaren-Ausbildung:"},
    {E::Kürassiere, A::Facharbeiter, 1, 1, 500, "15", 9, 3, "Kürassiere-Ausbildung:"},
    {E::LeichteArtillerie, A::Facharbeiter, 2, 1, 1000, "10", 5, 9, "Leichte Artillerie-Ausbildung:"},
    {E::Artillerie, A::Facharbeiter, 2, 0, 1000, "16", 3, 11, "Artillerie-Ausbildung:"},
};

} // namespace

const Einheitenart& EinheitenartVon(Einheitentyp t) {
    for (const Einheitenart& a : Arten)
        if (a.typ == t) return a;
    throw std::invalid_argument("Keine ausbildbare Einheit");
}

Rekrutierung Rekrutieren(Spielzustand& s, Einheitentyp t, int64_t wunsch, int64_t gebucht,
                         Meldungen& ListLauf) {
    const Einheitenart& art = EinheitenartVon(t);
    // In this order: the worker with his labour, Waffen, Pferde where the unit rides, Geld.
    std::vector<plattform::Grenze> g{
        plattform::Grenze::Eingänge({plattform::Von(s.Arbeiter[art.arbeiter], 1),
                                     plattform::Von(s.VerfügbareArbeitskräfte, Arbeitskräfte(art.arbeiter))}),
        plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Waffen], art.waffen)})};
    if (art.pferde > 0)
        g.push_back(plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Pferde], art.pferde)}));
    g.push_back(plattform::Grenze::Eingänge({plattform::Von(s.Geld, art.geld)}));

    const plattform::Abstufung a = Bestellen(g, s.Einheitenausbildung[t], wunsch, gebucht,
                                             plattform::Untergrenze::Gebucht, art.meldung, ListLauf);
    Rekrutierung r;
    r.wert = a.wert;
    r.arbeiter = a.Markiert(0);
    r.waffen = a.Markiert(1);
    r.pferde = art.pferde > 0 && a.Markiert(2);
    r.geld = a.Markiert(g.size() - 1);
    return r;
}
