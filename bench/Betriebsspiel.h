#pragma once
// The game the benchmarks play: the largest map of the catalogue, standing orders of every kind,
// recruits and ships every turn, bonds, and the enemies at war; in a scratch program folder.

#include "Arbeitsordner.h"
#include "Partie.h"

// Its turn end (Rundenende) says false when it ended the game (the enemies may fight each other out
// of it); a new game then goes on on the same map after Beginnen.
class Betriebsspiel : public Partie {
public:
    Betriebsspiel();
    ~Betriebsspiel() override;

    // A new game on the map with the busy economy; the trade book and the share-price files start
    // afresh.
    void Beginnen();

private:
    void Daueraufträge() override;
    void Rundenaufträge() override;

    Arbeitsordner ordner_;
    int karte_ = 0;
};
