#pragma once
// Saving the running game, as the main window's save button and the turn end's autosave call it.

void SpielSpeichern();
