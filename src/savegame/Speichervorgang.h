#pragma once
// SpielSpeichern: the running game into a save file, as the save button, the victory window and the
// turn end's autosave start it.

#include <string>

class Meldungen;

inline constexpr const char* Autospeicherdatei = "AutoSave.sav";
inline constexpr const char* Spielstandfilter = "*.sav";

// The file from the save dialog (a name without extension gets ".sav"), or AutoSave.sav in the
// program folder while AutoSpeichernLäuft is 1. A cancelled dialog does nothing. Otherwise the
// queued messages go to the log first, so that the log in the file is complete; then the file is
// written whole and put in place at once.
void SpielSpeichernAusführen(Meldungen& ListLauf);

// The message box when the file cannot be created, with the reason from the system's error number
// (errno) in the player's words; 0 gives no reason.
std::string NichtGespeichertText(const std::string& pfad, int fehlernummer);
