#pragma once
// The main window stands above the shell. What the menu and a new game need of it goes through
// these hooks, which src/main fills when the program starts (AbteilungsfensterAnschließen); an
// empty hook does nothing.

#include <functional>

struct Hauptfensterhaken {
    std::function<void()> SpielstandLaden;  // the load as the main window runs it
    std::function<void()> NachLadenZeigen;  // shows the main window with the loaded game
    std::function<void()> NeuesSpielZeigen; // shows the main window for a game just begun
};

Hauptfensterhaken& hauptfensterhaken();
