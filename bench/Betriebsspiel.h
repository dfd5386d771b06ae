#pragma once
// The game the benchmarks play: the largest map of the catalogue, standing orders of every kind,
// recruits and ships every turn, bonds, and the enemies at war; in a scratch program folder.

#include "Arbeitsordner.h"
#include "forms/Zufall.h"
#include "main/Fensterdienste.h"
#include "main/Rundenkontext.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

class Betriebsspiel {
public:
    Betriebsspiel();
    ~Betriebsspiel();
    Betriebsspiel(const Betriebsspiel&) = delete;
    Betriebsspiel& operator=(const Betriebsspiel&) = delete;

    // A new game on the map with the busy economy; the trade book and the share-price files start
    // afresh.
    void Beginnen();
    // The turn's orders, then the turn end. False when it ended the game (the enemies may fight each
    // other out of it); a new game then goes on on the same map after Beginnen.
    bool Rundenende();

    Spielzustand s;
    Laufzeit l;
    Meldungen ListLauf;

private:
    Arbeitsordner ordner_;
    int karte_ = 0;
    OhneFenster fenster_;
    forms::Uhrzufall zufall_{2024};
    Rundenkontext k_{s, l, zufall_, ListLauf, fenster_};
};
