#pragma once
// The loader of saved games as the main menu calls it. The save-game module puts its SpielLaden in
// place; until then a stand-in tells the player that loading is not possible yet and answers
// "nothing loaded".

#include <functional>

// Runs the loader. From the main menu (LadenLäuft 0) a load that loads nothing sets the menu's Tag to 1.
void SpielLaden();
void SpielLadenSetzen(std::function<void()> lader); // an empty function: back to the stand-in
