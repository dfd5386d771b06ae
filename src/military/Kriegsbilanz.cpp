#include "military/Kriegsbilanz.h"

#include "state/Spielzustand.h"

#include <stdexcept>

Kriegsbilanz KriegsbilanzVon(const Spielzustand& s, int partei) {
    using K = Kriegsschiffstyp;
    Kriegsbilanz b;
    if (partei == ParteiSpieler) {
        for (size_t i = 0; i < std::size(Erststufen); ++i)
            b.einheitenverlust[i] = s.Einheitenverlust[Erststufen[i]];
        b.fregatten = s.Schiffsverlust[K::Fregatten];
        b.linienschiffe = s.Schiffsverlust[K::Linienschiffe];
        b.militärGewonnen = s.MilitärschlachtenGewonnen;
        b.militärVerloren = s.MilitärschlachtenVerloren;
        b.schiffeGewonnen = s.SchiffsschlachtenGewonnen;
        b.schiffeVerloren = s.SchiffsschlachtenVerloren;
        return b;
    }
    if (partei < Umfang<Feind>::Von || partei > Umfang<Feind>::Bis) throw std::out_of_range("Keine Partei");
    const auto e = static_cast<Feind>(partei);
    for (size_t i = 0; i < std::size(Erststufen); ++i)
        b.einheitenverlust[i] = s.FeindEinheitenverlust[Erststufen[i]][e];
    b.fregatten = s.FeindSchiffsverlust[K::Fregatten][e];
    b.linienschiffe = s.FeindSchiffsverlust[K::Linienschiffe][e];
    b.militärGewonnen = s.FeindMilitärschlachtenGewonnen[e];
    b.militärVerloren = s.FeindMilitärschlachtenVerloren[e];
    b.schiffeGewonnen = s.FeindSchiffsschlachtenGewonnen[e];
    b.schiffeVerloren = s.FeindSchiffsschlachtenVerloren[e];
    b.ausgeschieden = s.FeindAktiv[e] == 0;
    return b;
}
