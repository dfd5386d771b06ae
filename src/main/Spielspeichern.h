#pragma once
// Saving the running game, as the main window's save button and the turn end's autosave call it.

#include <functional>

void SpielSpeichern();
void SpielSpeichernSetzen(std::function<void()> speicherer); // an empty function: back to the game's own
