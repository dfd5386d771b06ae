#pragma once
// What the game's windows share: placing controls in twips and the hourglass (with the tutorial),
// the background picture, staying on top.

#include "forms/Fenstergrund.h"

namespace forms {

class Form;

// Container picture 36 as the window's background when the player wants backgrounds.
void Hintergrund(Form& f);

// Keeps the window above the others unless the platform is 2 (as on Linux).
void ObenHalten(Form& f);

} // namespace forms
