#pragma once
// SpielSpeichern: the running game into a save file, as the save button, the victory window and the
// turn end's autosave start it.

#include <string>

class Meldungen;

inline constexpr const char* Autospeicherdatei = "AutoSave.sav";
inline constexpr const char* Spielstandfilter = "*.sav";

// The file from the save dialog (a name without extension gets ".sav"), or AutoSave.sav in the
// program folder while AutoSpeichernLäuft is 1. A cancelled dialog does nothing. Otherwise the file
// is written whole with the queued messages at the end of its log and put in place at once; then
// they go to the log. A full disk or a drive's write error opens the write-error dialog; a file the
// system refuses otherwise (a name too long, a folder that is gone) is told in a message box and
// changes nothing.
void SpielSpeichernAusführen(Meldungen& ListLauf);

// That message box's text, with the reason from the system's error number (errno) in the player's
// words; 0 gives no reason.
std::string NichtGespeichertText(const std::string& pfad, int fehlernummer);
