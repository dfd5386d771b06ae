#pragma once
// Saving the running game, as the main window's save button and the turn end's autosave call it.
// The save-game module puts its SpielSpeichern in place; until then a stand-in tells the player that
// saving is not possible yet, and the autosave passes without a word.

#include <functional>

void SpielSpeichern();
void SpielSpeichernSetzen(std::function<void()> speicherer); // an empty function: back to the stand-in
