#pragma once
// The saved game state. (Being filled in: every variable with its width and start value.)

#include <cstdint>

struct Spielzustand {
    int16_t Hintergrund = 0;
};

// The program-wide game state.
Spielzustand& spiel();
