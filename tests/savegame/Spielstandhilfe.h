#pragma once
// Save files as the save-game tests build and take apart.

#include "savegame/Code.h"
#include "savegame/Spielstand.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <string>
#include <string_view>
#include <vector>

// A new game on a 15 × 10 map of own land with an enemy field at (1, 1), saved at once: five
// companies with their first price, the other lists empty.
Spielzustand NeuesGespeichertesSpiel();
Arbeitslisten ErsteListen(const Spielzustand& s);

// The lines of a save file (CR LF), without their line ends.
std::vector<std::string> Dateizeilen(std::string_view text);
// The lines joined again, each ended by CR LF.
std::string Dateitext(const std::vector<std::string>& zeilen);

// The scrambled line of a text, and the text of a scrambled line.
std::string Verschlüsselt(std::string_view text);
std::string Klartext(std::string_view zeile);
