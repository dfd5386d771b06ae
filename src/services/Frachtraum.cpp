#include "services/Frachtraum.h"

#include "state/Spielzustand.h"

int64_t HandelsschiffskapazitätVon(const Spielzustand& s) {
    int64_t raum = 0;
    for (int t = Nr(Schiffstyp::Handelsschiffe); t <= Nr(Schiffstyp::Frachter); ++t) {
        const auto typ = static_cast<Schiffstyp>(t);
        raum += int64_t{Laderaum(typ)} * s.Schiffe[typ];
    }
    return raum;
}

int64_t Geleitbedarf(const Spielzustand& s) {
    int64_t schiffe = 0;
    for (int t = Nr(Schiffstyp::Handelsschiffe); t <= Nr(Schiffstyp::Frachter); ++t) schiffe += s.Schiffe[t];
    return schiffe / 2;
}
