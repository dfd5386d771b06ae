#pragma once
// Battles as the attack buttons and the enemy turn run them.

#include "main/Rundenkontext.h"
#include "state/Aufzählungen.h"

// The set-up and resolution of one battle, then its refusal's help topic or its result window.
void LandschlachtAusführen(Rundenkontext& k, int erste, int zweite);
void SeeschlachtAusführen(Rundenkontext& k, int erste, int zweite);

// cmdFAM_Click and cmdFAS_Click but for the button itself: the hourglass, the industry window
// closed, the battle (0, e) and the end check with that pair. True when the game goes on: the
// attack is then marked for this turn and the pointer restored, and the window disables the button.
// False when the game has ended: the main window is gone and must not be touched.
bool Landangriff(Rundenkontext& k, Feind e);
bool Seeangriff(Rundenkontext& k, Feind e);
