#pragma once
// The colour editor's arithmetic: a colour's three parts, the reading of a number box, the reset of
// the working copy. Colours are red + 256 * green + 65536 * blue.

#include "state/Reihe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Farbanteile {
    int32_t rot = 0, grün = 0, blau = 0;
    bool operator==(const Farbanteile&) const = default;
};

Farbanteile FarbeZerlegen(int32_t farbe);
int32_t FarbeBilden(int32_t rot, int32_t grün, int32_t blau);

// What an edited number box asks for: the text it must show instead (a number above 255 becomes
// "255", one below 0 "0"; a text that begins with no number stays), and the bar's value, the
// number rounded half to even.
struct Feldeingabe {
    std::optional<std::string> neuerText;
    int balken = 0;
    bool operator==(const Feldeingabe&) const = default;
};
Feldeingabe FarbfeldLesen(std::string_view text);

using Farbtabelle = Reihe<int32_t, 0, 41>;

// The 42 default colours for the working copy; the game's colours are not touched.
Farbtabelle Standardfarbtabelle();
