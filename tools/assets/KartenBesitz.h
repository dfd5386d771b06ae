#pragma once
// Who holds which part of a generated map: the player's capital with its ring of fields, each
// enemy's land around its own seat, towns and harbours.

#include "KartenEntwurf.h"
#include "KartenRezept.h"

#include <vector>

// A capital needs its eight neighbours on whole land (they carry the start rails), inside the map.
bool RingFrei(const Entwurf& e, Feldpunkt p);

// The capital: the recipe's, or a field a few steps from the open sea on the largest land.
Feldpunkt HauptstadtWählen(const Entwurf& e, const Kartenrezept& r);

// The enemies' seats, in the order of r.Feinde, far from the capital and from each other.
std::vector<Feldpunkt> FeindsitzeWählen(const Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt);

// Every field goes to one of the seats, each owner's fields joined; the lands come out about
// alike, the player's a little larger.
void ReicheAufteilen(Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt,
                     const std::vector<Feldpunkt>& sitze);

// The capital and the ring of farmland around it that the game start counts.
void HauptstadtSetzen(Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt);

void StädteSetzen(Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt,
                  const std::vector<Feldpunkt>& sitze);

// One harbour for the player, near the capital, and one for each enemy that has a coast; a
// harbour faces open water.
void HäfenSetzen(Entwurf& e, Feldpunkt hauptstadt, const std::vector<Feldpunkt>& sitze);
