#pragma once
// SpielLaden: a saved game in place of the running one (or of none, from the main menu). The file is
// read and checked whole first; a file that cannot be opened or is no saved game changes nothing.

#include <string>

class Ladefenster;

// True when a game was loaded.
bool SpielLadenAusführen(Ladefenster& fenster);

// The message box of a refused file.
std::string KeinSpielstandText(const std::string& name, int64_t zeile, const std::string& grund);
inline constexpr const char* DateiFehltThema = "Datei existiert nicht";
