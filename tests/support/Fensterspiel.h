#pragma once
// A game as the windows find it after a new game on the desktop: the built pictures in the test's
// program folder, the game in the program's state, a fresh runtime of platform 2 with the goods
// pictures and the main window's return state of a new game.

#include "Testumgebung.h"

#include "state/Spielzustand.h"

void FensterspielEinrichten(const Testordner& ordner, Spielzustand s);
