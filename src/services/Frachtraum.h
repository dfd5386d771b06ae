#pragma once
// The merchant fleet's cargo room, which caps the market orders: the turn end, the shipyard and the
// disbanding of ships all work it out the same way.

#include <cstdint>

struct Spielzustand;

// 2 × Handelsschiffe + 4 × Große Handelsschiffe + 8 × Schaufelraddampfer + 4 × Klipper + 16 × Frachter.
int64_t HandelsschiffskapazitätVon(const Spielzustand& s);
