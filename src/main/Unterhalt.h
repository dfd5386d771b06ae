#pragma once
// Upkeep of the land units and warships, and the bank's interest on the bonds that fall due.

#include <cstdint>

struct Spielzustand;
namespace plattform {
class Zufall;
}

// Works out UnterhaltMilitär and UnterhaltSchiffe (0 or negative), Zinssatz (5..15, drawn) and
// Zinsen on the bond slot of the coming turn. Nothing is paid yet.
void UnterhaltBerechnen(Spielzustand& s, plattform::Zufall& zufall);

// The money pays them, after the sales: Geld + UnterhaltMilitär + UnterhaltSchiffe − Zinsen.
void UnterhaltBezahlen(Spielzustand& s);
