#pragma once
// The load as the main window runs it: the loader with the window steps of the main window.

// SpielLaden of the save games. From the main menu (LadenLäuft 0), a load that loads nothing sets
// the menu's Tag to 1.
void SpielstandLaden();
