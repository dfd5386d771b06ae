#pragma once
// Capacity expansion of the six factories: 5 Stahl and 5 Bauholz for 5 more units of capacity from
// the next turn end on, at most one per factory and turn. The dialog (frmFE) only says whether the
// player confirmed; the factory window then orders, keeps or takes back its expansion.

#include "state/Aufzählungen.h"

#include <cstdint>

struct Spielzustand;
class Meldungen;

inline constexpr int32_t ErweiterungStahl = 5, ErweiterungBauholz = 5, ErweiterungKapazität = 5;

struct Erweiterungsbedarf {
    bool möglich;      // "Erweitern" can be pressed: both stocks hold 5
    int stahlLinien;   // red lines under the Stahl pictures, counted from the left (0 to 5)
    int bauholzLinien; // likewise under the Bauholz pictures
};

// What the dialog shows when it opens: one red line for each unit the stocks lack.
Erweiterungsbedarf ErweiterungsbedarfVon(const Spielzustand& s);

// After the dialog has closed. Confirmed with no expansion ordered: it is ordered, paid and its line
// queued; confirmed again: nothing. Not confirmed with an expansion ordered: it is taken back and
// paid back, with its line; otherwise nothing. True while an expansion is ordered (the sign shows).
bool ErweiterungEntscheiden(Spielzustand& s, Meldungen& ListLauf, Fabrik f, bool bestätigt);
