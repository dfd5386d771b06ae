#pragma once
// What one land unit or warship costs each turn while it is not assigned to keep order or to escort:
// the turn end charges it, the garrison and the shipyard show it. Merchant ships cost nothing.

#include "state/Aufzählungen.h"

#include <cstdint>

constexpr int32_t Einheitenunterhalt(Einheitentyp t) {
    constexpr int32_t t24[] = {25, 25, 50, 25, 25, 50, 75, 50, 50, 50, 75, 75,
                               75, 50, 75, 75, 75, 75, 75, 75, 75, 50, 50, 50};
    return Tabellenwert(t24, Nr(t));
}

constexpr int32_t Schiffsunterhalt(Kriegsschiffstyp t) {
    constexpr int32_t t8[] = {100, 125, 250, 200, 300, 350, 400, 500};
    return Tabellenwert(t8, Nr(t));
}
