#pragma once
// The start of a game on the map just read: the capital, the served resource fields and from them
// the rail-field counts and the first food transports, and the enemies' start forces.

struct Spielzustand;

// HauptstadtX/Y (the last capital in x-major order; 0 when there is none) and Feldzählung: the
// player's fields with rails and the eight fields around the capital, by resource kind.
void KarteAuswerten(Spielzustand& s);
// KarteAuswerten, then Gleisfelder 0..11 from the counts and the food transports Obst, Getreide,
// Fleisch and Fisch at 3, 7, 1 and 1, or the count of their fields when that is smaller.
void KarteVorbereiten(Spielzustand& s);
// Every enemy on the map gets its start army and fleet.
void FeindeAusrüsten(Spielzustand& s);

// All the game start does to the state: KarteVorbereiten, FeindeAusrüsten, and FeindAktiv from
// FeindVorhanden. The window step (shell/SpielBeginnen.h) adds the main window.
void SpielBeginnenRegeln(Spielzustand& s);
