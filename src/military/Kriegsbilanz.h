#pragma once
// The war record of one side, as the statistics window shows it: the losses of the listed unit and
// warship types and the land and naval battles won and lost. A battle between two enemies counts for
// both of them; the player's record holds only the player's own battles.

#include "state/Aufzählungen.h"

#include <array>
#include <cstdint>

struct Spielzustand;

struct Kriegsbilanz {
    std::array<int32_t, std::size(Erststufen)> einheitenverlust{}; // by Erststufen
    int32_t fregatten = 0, linienschiffe = 0;                      // warships lost
    int32_t militärGewonnen = 0, militärVerloren = 0;
    int32_t schiffeGewonnen = 0, schiffeVerloren = 0;
    bool ausgeschieden = false; // an enemy that has left the game
    bool operator==(const Kriegsbilanz&) const = default;
};

// partei: 0 the player, 1 to 5 the Feind of that number.
Kriegsbilanz KriegsbilanzVon(const Spielzustand& s, int partei);
