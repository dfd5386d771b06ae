#pragma once
// Where a lower folder opens or closes a window of a higher one (the industry overview's buildings,
// the disbanding dialog and the windows it shows again, the main window after the menu's load or a
// new game), the higher window is entered here: src/main knows every window. The program runs it
// once at its start.

void AbteilungsfensterAnschließen();
