#pragma once
// Run-time flags that steer the program's own flow between windows; none is saved.

#include <cstdint>

struct Laufzeit {
    int16_t SchaltflächeGedrückt = 0;
    // The platform id of the old system; windows stay on top only when it is not 2. Linux counts
    // as 2, so no window forces itself on top.
    int16_t Plattform = 0;
};

Laufzeit& laufzeit();
