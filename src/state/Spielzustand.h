#pragma once
// The saved game state. (Being filled in: every variable with its width and start value.)

#include "state/Reihe.h"

#include <cstdint>

struct Spielzustand {
    int16_t Hintergrund = 0;
    Reihe<int32_t, 0, 41> Übersichtsfarbe; // by Feldart index, 0x00BBGGRR
};

// The program-wide game state.
Spielzustand& spiel();
