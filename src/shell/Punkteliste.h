#pragma once
// The high-score list punkte.lst: one scrambled line per won game, appended when the score sheet
// closes, listed from the highest score down.

#include <string>
#include <vector>

// The lines in the order of the list: repeatedly the not yet listed line with the highest score.
// Scores compare by the number in front of ": "; a line without one (a line that did not decode
// reads as the decoder's error text) ranks above every score. Among equal scores the old
// selection's order holds: keys 5, 9, 7, 5 list as line 2, 3, 4, 1.
std::vector<std::string> PunktelisteOrdnen(const std::vector<std::string>& zeilen);

// punkte.lst of the program folder, every line unscrambled, in the order of the list. Empty lines
// hold no score and are passed over; a line that decodes to nothing is listed as unreadable; a
// missing file gives an empty list.
std::vector<std::string> PunktelisteLesen();

// Scrambles the clear line and appends it to punkte.lst through the line writer.
void PunktezeileAnhängen(const std::string& klartext);
