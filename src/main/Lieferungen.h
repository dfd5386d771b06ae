#pragma once
// The deliveries of the turn end: what was ordered during the turn arrives.

#include "main/Hilfethemen.h"

#include <cstdint>

struct Spielzustand;

// Workers, factory output, ships with the merchant cargo room, land units, raw-material workers and
// transports (gold excepted: it became money before), then the rail yard's growth with the workforce.
// Returns the help topics of the growth, in the order they open.
Hilfethemen Lieferungen(Spielzustand& s);

// After the trade-war check: the market purchases arrive and ordered capacity expansions take effect.
void Marktlieferungen(Spielzustand& s);

// 2 × Handelsschiffe + 4 × Große Handelsschiffe + 8 × Schaufelraddampfer + 4 × Klipper + 16 × Frachter.
int64_t HandelsschiffskapazitätVon(const Spielzustand& s);

// The labour units of the workforce: 1 per unskilled worker, 2 per Facharbeiter, 4 per Meister.
int64_t Arbeitseinheiten(const Spielzustand& s);
