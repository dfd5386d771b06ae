#pragma once
// The loader of saved games as the main menu and the main window call it.

#include <functional>

// Runs the loader. From the main menu (LadenLäuft 0) a load that loads nothing sets the menu's Tag to 1.
void SpielLaden();
void SpielLadenSetzen(std::function<void()> lader); // an empty function: back to the game's own
