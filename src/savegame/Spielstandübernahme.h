#pragma once
// The working lists as a save copies them, and a checked saved game put in place.

#include "savegame/Spielstandinhalt.h"

struct Laufzeit;

// The nine working lists of the program folder; a missing one reads as empty. The lines still
// queued for the message log stand at its end, as they will once they are appended to it.
Arbeitslisten ArbeitslistenLesen(const std::vector<std::string>& Meldungsnachtrag = {});

// Every file emptied and written line by line through the line writer.
void ArbeitslistenSchreiben(const Arbeitslisten& listen);

// The saved values replace the running game's at once (what the save does not carry stays as it
// was), Spielstandversion takes the file's first line, and the working lists are written anew.
void SpielstandÜbernehmen(Spielstandinhalt stand, Spielzustand& s, Laufzeit& l);
