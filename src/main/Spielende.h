#pragma once
// The end check after every battle and at every turn end: defeat, eliminated enemies, victory.

#include "main/Rundenkontext.h"

#include <optional>

// The parties of the battle just fought or attempted, in the order given to the battle set-up; the
// turn end gives none. Reads out as Spielstatus: Vorbei = the game is over and the main window closed.
//   Defeat: no land unit and no warship left, or money below 0; both may be told in one call. The
//   game ends there: nothing is eliminated, nothing is won.
//   Elimination: an active enemy without forces leaves the game; its land goes to the other party
//   of the battle (without a battle it stays as it is).
//   Victory: every enemy gone. Told and scored only once: only while the game was running (Läuft) on entry.
void SpielendePrüfen(Rundenkontext& k, std::optional<int> erste = std::nullopt,
                     std::optional<int> zweite = std::nullopt);

// Hands enemy e's land to party w (0 = the player: own land without rails; another enemy: its land
// of the same kind); any other w leaves it alone.
void LandÜbergeben(Spielzustand& s, int e, int w);
