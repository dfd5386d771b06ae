#pragma once
// The one way the game writes a line to a text file, and the dialog after a failed write.

#include "platform/Ausgabedatei.h"

#include <string>
#include <string_view>
#include <vector>

// Writes Wert and CR LF to the open file. After a failed write the write-error dialog runs:
// Retry writes the same line again, Cancel ends the program. So true means the line is written.
// False only while the dialog is already open (a timer's write during the box): then nothing is
// written and no second dialog stacks up; the caller keeps its line and writes it later.
bool ZeileSchreiben(plattform::Ausgabedatei& datei, std::string_view Wert);

// The same for a whole list of lines in one write: a list costs one write however long it is. After a
// failure nothing of the list stays in the file, and Retry writes all of it again. Nothing is written
// for an empty list.
bool ZeilenSchreiben(plattform::Ausgabedatei& datei, const std::vector<std::string>& Werte);

// Starts the file manager on the program folder, then asks whether to try again. True after
// Retry. Cancel closes every open file, deletes the working lists and ends the program at once.
// False, without a dialog, when the dialog is already open.
bool SchreibfehlerBehandeln();

// True while the write-error dialog waits for its answer.
bool SchreibfehlerdialogOffen();
