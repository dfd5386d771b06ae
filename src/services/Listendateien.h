#pragma once
// Opening the turn end's list files in the program folder. A file that cannot be opened is a write
// error like any other: the write-error dialog lets the player free space and retry, or ends the game.

#include "platform/Ausgabedatei.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The open file, or nothing when the write-error dialog is already open (a write from a timer).
std::unique_ptr<plattform::Ausgabedatei> ListeÖffnen(std::string_view name, plattform::Modus modus);

// Appends the lines through the line writer, in one write, and closes the file.
void ZeilenAnhängen(std::string_view name, const std::vector<std::string>& zeilen);
