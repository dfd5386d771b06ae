#pragma once
// The raw materials of a map: the game start counts the player's fields by these groups, so a
// good map has every group on the player's land, within reach of the capital by land.

#include "KartenEntwurf.h"
#include "KartenRezept.h"

#include <string>
#include <vector>

struct Rohstoffgruppe {
    const char* Name;
    std::vector<int> Arten;
};
// By their number 0..12 in the game.
const std::vector<Rohstoffgruppe>& Rohstoffgruppen();

// The fields of the player that a rail from the capital could reach over land.
std::vector<Feldpunkt> ErreichbaresLand(const Entwurf& e, Feldpunkt hauptstadt);

// Names of the groups that the player cannot reach from the capital.
std::vector<std::string> FehlendeRohstoffe(const Entwurf& e, Feldpunkt hauptstadt);

// Turns fitting fields into what is missing: every group within the player's reach, and every
// raw-material kind somewhere on the map. The ring around the capital and the towns stay.
void RohstoffeSichern(Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt);
