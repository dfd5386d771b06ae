#pragma once
// A saved game as the reader hands it over, checked whole and not yet in place.

#include "state/Spielzustand.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lines of the nine working lists, in the order of Arbeitsdateien.
using Arbeitslisten = std::array<std::vector<std::string>, 9>;

struct Spielstandinhalt {
    // Every saved value, the map, the colours and the recent share prices; what the file does not
    // carry is 0.
    Spielzustand Zustand;
    // The text of line 1: "1.2", or the map name of a file in the older layout.
    std::string Version;
    Arbeitslisten Listen;
};

// Why a file is no saved game: the line (from 1) and the reason.
struct Ablehnung {
    int64_t Zeile = 0;
    std::string Grund;
};
