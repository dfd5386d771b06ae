#include "services/Transportlimit.h"

#include "state/Spielzustand.h"

std::optional<Entwicklungsgut> EntwicklungsgutVon(Abbaugebiet g) {
    using A = Abbaugebiet;
    using E = Entwicklungsgut;
    switch (g) {
    case A::Baumwollplantage:
        return E::Baumwolle;
    case A::FruchtbaresHügelland:
        return E::Wolle;
    case A::Wald:
        return E::Holz;
    case A::Kohlevorkommen:
        return E::Kohle;
    case A::Eisenvorkommen:
        return E::Eisen;
    case A::Goldvorkommen:
        return E::Gold;
    case A::Obstanbau:
        return E::Obst;
    case A::Getreideanbau:
        return E::Getreide;
    case A::OffenesGrasland:
        return E::Fleisch;
    case A::Pferdezucht:
        return E::Pferde;
    case A::Ölvorkommen:
        return E::Öl;
    case A::Unterholz:
    case A::Küste:
        return std::nullopt;
    }
    return std::nullopt;
}

int64_t TransportlimitVon(const Spielzustand& s, Abbaugebiet g) {
    const auto stufe = EntwicklungsgutVon(g);
    const int64_t faktor = stufe ? s.Entwicklungsstufe[*stufe] : 1;
    return faktor * s.Rohstoffarbeiter[ArbeitergruppeVon(g)];
}
