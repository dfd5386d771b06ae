#pragma once
// The two random events from turn 15 on: an uprising, held down by the units keeping order, and a
// trade war, held off by the escorts. Both are told only by help topics.

#include "services/Hilfethemen.h"

#include <cstdint>

struct Spielzustand;
namespace plattform {
class Zufall;
}

// Breaks out when AufstandFällig is 1 from turn 15 on: out of control when fewer units keep order
// than an eighth of the heads (capped at 200), which sets every transport limit to 0. Draws
// AufstandFällig anew (1..25) at every call. köpfe: Köpfe() as it stood before this turn end's
// hunger deaths.
Hilfethemen AufstandPrüfen(Spielzustand& s, plattform::Zufall& zufall, int64_t köpfe);

// Breaks out when HandelskriegFällig is 1 from turn 15 on: out of control when fewer warships escort
// than half the merchant ships, which cancels every market order. Draws HandelskriegFällig anew.
Hilfethemen HandelskriegPrüfen(Spielzustand& s, plattform::Zufall& zufall);
