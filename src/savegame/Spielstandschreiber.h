#pragma once
// The text of a save file, in memory: the state and the nine working lists, lines ended by CR LF.

#include "savegame/Spielstandinhalt.h"

#include <string>

class Code;

// Scrambles the version line and every value with the game's code number.
std::string SpielstandText(const Spielzustand& s, const Arbeitslisten& listen, Code& code);
