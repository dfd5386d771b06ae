#pragma once
// The merchant fleet's cargo room, which caps the market orders, and the escorts it needs: the turn
// end, the shipyard and the disbanding of ships all work them out the same way.

#include <cstdint>

struct Spielzustand;

// 2 × Handelsschiffe + 4 × Große Handelsschiffe + 8 × Schaufelraddampfer + 4 × Klipper + 16 × Frachter.
int64_t HandelsschiffskapazitätVon(const Spielzustand& s);

// Half the merchant ships of all five types, counted as ships: the escorts that hold off a trade war.
int64_t Geleitbedarf(const Spielzustand& s);
