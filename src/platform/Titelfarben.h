#pragma once
// The colour ramp of the gradient title bar and the geometry of its strips.

#include <vector>

namespace plattform {

struct Farbe {
    int Rot = 0, Grün = 0, Blau = 0;
    bool operator==(const Farbe&) const = default;
};

// N strip colours from dark grey-green to red; strip 0 already has one step, strip N-1 is pure red.
std::vector<Farbe> TitelFarbverlauf(int n);

// The strips for a window w pixels wide with a fixed frame b pixels wide: their count,
// width and where the last one ends.
struct Titelstreifen {
    int Innenbreite = 0; // W - 2B
    int Anzahl = 0;      // N = W \ 8
    int Breite = 0;      // S = W \ N
};
Titelstreifen TitelstreifenBerechnen(int fensterbreite, int rahmen);

} // namespace plattform
