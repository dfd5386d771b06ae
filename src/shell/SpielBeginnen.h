#pragma once
// The game start on the map just read: the rules of shell/Spielstarten.h on the program's state,
// then the main window with the attack buttons of the enemies that are not on the map disabled.

void SpielBeginnen();
