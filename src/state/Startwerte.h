#pragma once
// The start values of a new game and the default overview colours.

#include <cstdint>

struct Spielzustand;
struct Laufzeit;
namespace plattform {
class Zufall;
}

// The default colour (0x00BBGGRR) of the field kind with the overview index 0..41.
int32_t Standardfarbe(int feldartIndex);

// Writes the 42 default colours into Übersichtsfarbe; touches nothing else.
void StandardfarbenSetzen(Spielzustand& s);

// Everything a new game sets before the map is chosen: the default colours first, then every variable
// its start value, and the two flags Warenbilder and Rückkehrstatus. The five first share prices are
// drawn company 1 to 5, one draw each. Left as they are: the map and everything the map choice and the
// game start set, the company names, and the values the game never resets.
void NeuesSpielStartwerte(Spielzustand& s, Laufzeit& l, plattform::Zufall& zufall);
