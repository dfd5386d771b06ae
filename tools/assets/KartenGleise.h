#pragma once
// The start rails: the capital and its eight neighbours, and a line from there to the player's
// harbour (or the nearest coast). All of them count for the first turn, and since they carry rails
// the map window's first recount keeps them.

#include "KartenEntwurf.h"

// Marks the rail fields; throws Kartenbaufehler when the ring around the capital is no whole land.
void StartgleiseLegen(Entwurf& e, Feldpunkt hauptstadt);

// The rail state of a field: a straight piece on every edge it shares with another rail field,
// where the edge has land at both ends. 0 for a field without rails.
int GleiszustandVon(const Entwurf& e, int x, int y);
