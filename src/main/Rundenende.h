#pragma once
// The end of a turn ("Runde beenden"): the one pass in which the orders of a turn become stock,
// units, ships and workers, the economy moves, the enemies act and the game may end.

#include "main/Rundenkontext.h"

struct Spielzustand;

// cmdRundebeenden_Click without the button: every step in its fixed order. It returns early when the
// end check ends the game (Spielstand::Vorbei); a won game played on (GewonnenWeiter) has no trade war, no
// end check and no enemy turn.
void RundeBeenden(Rundenkontext& k);

// The orders that last one turn are set to 0; factory orders, market orders, transports and the
// cloth order's wool and cotton stand.
void EintägigeAufträgeLöschen(Spielzustand& s);
