#pragma once
// The share prices of the five companies: each moves once per turn end by 1 to 50 percent, small
// moves far more likely than large ones, and is appended to the company's history file.

#include <cstdint>

struct Spielzustand;
namespace plattform {
class Zufall;
}

// For companies 1 to 5 in turn: the percentage, then the direction, the new price in Kursverlauf
// (shifting the 25 slots once the turn passes 25) and one line in "kurse<k>.lst".
void AktienkurseBewegen(Spielzustand& s, plattform::Zufall& zufall);

// The percentage of a draw z from 1 to 1274: the smallest m with z < 50m − m(m − 1)/2.
int Kursprozent(int32_t z);

// old ± old × percent / 100, rounded half to even, then held within 10..240.
int16_t NeuerKurs(int16_t alt, int prozent, bool aufwärts);
