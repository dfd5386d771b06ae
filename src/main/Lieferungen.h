#pragma once
// The deliveries of the turn end: what was ordered during the turn arrives.

#include "services/Hilfethemen.h"

#include <cstdint>

struct Spielzustand;

// Workers, factory output, ships with the merchant cargo room, land units, raw-material workers and
// transports (gold excepted: it became money before), then the rail yard's growth with the workforce.
// Returns the help topics of the growth, in the order they open.
Hilfethemen Lieferungen(Spielzustand& s);

// After the trade-war check: the market purchases arrive and ordered capacity expansions take effect.
void Marktlieferungen(Spielzustand& s);
