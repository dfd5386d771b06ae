#include "military/Schiffsbau.h"

#include "services/Bestellung.h"
#include "services/Unterhaltssätze.h"
#include "state/Spielzustand.h"

#include <stdexcept>
#include <vector>

using S = Schiffstyp;

const Schiffsart Schiffsarten[5] = {
    {S::Handelsschiffe, 2, 4, 0, 0, 0, 0, 25, 0, "Handelsschiffe-Produktion:"},
    {S::GroßeHandelsschiffe, 3, 7, 0, 0, 0, 5, 40, 0, "Große Handelsschiffe-Produktion:"},
    {S::Klipper, 2, 6, 0, 0, 0, 0, 25, 0, "Klipper-Produktion:"},
    {S::Fregatten, 2, 5, 2, 3, 5, 10, 35, 4, "Fregatten-Produktion:"},
    {S::Linienschiffe, 3, 8, 5, 6, 6, 20, 65, 3, "Linienschiffe-Produktion:"},
};

const Schiffsart& SchiffsartVon(Schiffstyp t) {
    for (const Schiffsart& a : Schiffsarten)
        if (a.typ == t) return a;
    throw std::invalid_argument("Kein baubares Schiff");
}

int32_t Fracht(const Schiffsart& a) {
    return Laderaum(a.typ);
}

int32_t Instandhaltung(const Schiffsart& a) {
    return IstKriegsschiff(a.typ) ? Schiffsunterhalt(KriegsschiffVon(a.typ)) : 0;
}

Schiffsbestellung SchiffeBauen(Spielzustand& s, Schiffstyp t, int64_t wunsch, int64_t gebucht,
                               Meldungen& ListLauf) {
    const Schiffsart& art = SchiffsartVon(t);
    std::vector<plattform::Grenze> g{
        plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Stoff], art.stoff)}),
        plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Bauholz], art.bauholz)})};
    if (IstKriegsschiff(t))
        g.push_back(plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Waffen], art.waffen)}));

    const plattform::Abstufung a =
        Bestellen(g, s.Schiffbau[t], wunsch, gebucht, plattform::Untergrenze::Gebucht, art.meldung, ListLauf);
    return {a.wert, a.Markiert(0), a.Markiert(1), IstKriegsschiff(t) && a.Markiert(2)};
}
