#pragma once
// Where a department opens or closes a window of a department after it (the industry overview's
// buildings, the disbanding dialog and the windows it shows again), the later window is entered
// here: src/main knows every department. The program runs it once at its start.

void AbteilungsfensterAnschließen();
