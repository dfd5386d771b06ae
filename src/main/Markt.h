#pragma once
// The market's two steps of the turn end: the sales are paid, then the prices move.

#include <cstdint>

struct Spielzustand;
namespace plattform {
class Zufall;
}

// Every standing sell order is paid at the price of the turn that ends.
void VerkäufeBezahlen(Spielzustand& s);

// One random step of −5..5 per good, finished goods first, then raw goods; every unit ordered to
// sell lowers the price by a thousandth, every unit ordered to buy raises it. Finished goods stay
// within 800..1200, raw goods within 400..600.
void PreiseBewegen(Spielzustand& s, plattform::Zufall& zufall);

// One good's new price: p − p/1000·S + p/1000·B + r, rounded half to even; the bounds are tested
// with the sell (buy) term applied once more.
int32_t NeuerPreis(int32_t preis, int32_t verkauf, int32_t kauf, int schritt, int32_t untergrenze,
                   int32_t obergrenze);
