#pragma once
// A game as the turn-end tests start from: the new-game values, a small map, all five enemies on it.

#include "Fensterprotokoll.h"
#include "Testumgebung.h"

#include "main/Rundenkontext.h"
#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <memory>

// The start values of a new game on a 15 × 10 map of own land, every enemy in the game with an army.
Spielzustand NeuesTestspiel();

// A game with a program folder of its own, the recording windows and a scripted random source.
struct Testrunde {
    Testordner ordner;
    Spielzustand s = NeuesTestspiel();
    Laufzeit l;
    Meldungen ListLauf;
    Fensterprotokoll fenster;
    plattform::ZufallSkript zufall{};

    Testrunde();
    Rundenkontext Kontext() { return {s, l, zufall, ListLauf, fenster}; }
    // The draws the rule under test takes, in order.
    void Würfe(std::initializer_list<double> werte) {
        for (double w : werte) zufall.Dazu(w);
    }
};

// The draw Rnd that gives Int(Rnd × n) = k.
constexpr double Wurf(int k, int n) {
    return (k + 0.5) / n;
}

// The draw that gives the whole number r of 1..100 (Int(Rnd × 100) + 1).
constexpr double Hundert(int r) {
    return Wurf(r - 1, 100);
}
