#pragma once
// Two stocks that serve an order as one input, Baumwolle or Wolle for Stoff and Fisch or Fleisch for
// Nahrungsmittel, each with a counter of what the standing order holds of it, so that lowering the
// order gives back what it really took. The first of the two wins a tie (Baumwolle, Fisch).

#include "services/Sättigung.h"

#include <cstdint>

template <class Zähler> struct Zweivorrat {
    int32_t* bestand[2];
    Zähler* zähler[2];
};

// Takes n from the larger stock; what that stock lacks comes from the other. The step-down has made
// sure that both together hold n.
template <class Zähler> void Entnehmen(Zweivorrat<Zähler> v, int64_t n) {
    const int erst = *v.bestand[0] < *v.bestand[1] ? 1 : 0, zweit = 1 - erst;
    Dazu(*v.bestand[erst], -n);
    Dazu(*v.zähler[erst], n);
    if (*v.bestand[erst] < 0) {
        const int64_t fehlt = -int64_t{*v.bestand[erst]};
        Dazu(*v.bestand[zweit], -fehlt);
        Dazu(*v.zähler[zweit], fehlt);
        Dazu(*v.zähler[erst], -fehlt);
        *v.bestand[erst] = 0;
    }
}

// Gives back n to the stock the order holds more of; what its counter does not cover goes to the
// other. A counter that did not describe the order (a save without them) is left at 0, never below.
template <class Zähler> void Zurückgeben(Zweivorrat<Zähler> v, int64_t n) {
    const int erst = *v.zähler[0] < *v.zähler[1] ? 1 : 0, zweit = 1 - erst;
    Dazu(*v.bestand[erst], n);
    Dazu(*v.zähler[erst], -n);
    if (*v.zähler[erst] < 0) {
        const int64_t über = -int64_t{*v.zähler[erst]};
        Dazu(*v.bestand[zweit], über);
        Dazu(*v.zähler[zweit], -über);
        Dazu(*v.bestand[erst], -über);
        *v.zähler[erst] = 0;
    }
    if (*v.zähler[zweit] < 0) *v.zähler[zweit] = 0;
}

// What an order's move books on the two stocks: takes n when it rises, gives back when it falls.
template <class Zähler> void Buchen(Zweivorrat<Zähler> v, int64_t n) {
    if (n > 0) Entnehmen(v, n);
    if (n < 0) Zurückgeben(v, -n);
}
