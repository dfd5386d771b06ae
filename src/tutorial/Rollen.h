#pragma once
// The scrolling of the topic index and of the general description, in whole twips: while an arrow
// is held, every timer tick moves the inner panel one step, clamped between StartTop and
// StartTop + 10455 - its height.

#include <cstdint>

namespace tutorial {

struct Rollen {
    static constexpr int Bereich = 10455;

    int StartTop; // the panel's Top when the window loaded: the upper bound
    int Höhe;     // the panel's height
    int Schritt;  // twips per tick
    int Top = StartTop;
    int16_t Scrollrichtung = 0; // 1 up arrow held, -1 down arrow held, 0 neither

    void Tick();
};

} // namespace tutorial
