#pragma once
// A game on a map of the catalogue, played turn end after turn end by a busy player: the standing
// orders once the game has begun, the turn's orders before every turn end. The long tests and the
// benchmarks play it; each says in the two hooks what its player orders.

#include "platform/Zufall.h"
#include "main/Fensterdienste.h"
#include "main/Rundenende.h"
#include "main/Rundenkontext.h"
#include "services/Meldungen.h"
#include "shell/Kartenleser.h"
#include "shell/Spielstarten.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <cstdint>
#include <string_view>

class Partie {
public:
    explicit Partie(uint64_t saat) : zufall(saat) {}
    // The turn ends call on these windows, which outlive the game.
    Partie(uint64_t saat, Fensterdienste& fenster) : zufall(saat), fenster_(&fenster) {}
    virtual ~Partie() = default;
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    // A new game on the map of this number or name, then the standing orders; false when the map
    // does not read. The runtime values go on from the game before, as in the program.
    bool Beginnen(const Kartenkatalog& katalog, int nummer) { return Anfangen(katalog, nummer); }
    bool Beginnen(const Kartenkatalog& katalog, std::string_view name) { return Anfangen(katalog, name); }

    // The turn's orders, then the turn end. False when it ended the game.
    bool Rundenende() {
        Rundenaufträge();
        Rundenkontext k{s, l, zufall, ListLauf, *fenster_};
        RundeBeenden(k);
        return s.Spielstatus != Spielstand::Vorbei;
    }

    Spielzustand s;
    Laufzeit l;
    Meldungen ListLauf;
    plattform::Uhrzufall zufall;

protected:
    virtual void Daueraufträge() {}
    virtual void Rundenaufträge() {}

private:
    template <class Karte> bool Anfangen(const Kartenkatalog& katalog, Karte karte) {
        s = Spielzustand{};
        NeuesSpielStartwerte(s, l, zufall);
        if (!KarteEinlesen(s, katalog, karte).Gelesen()) return false;
        SpielBeginnenRegeln(s);
        Daueraufträge();
        return true;
    }

    OhneFenster ohneFenster_;
    Fensterdienste* fenster_ = &ohneFenster_;
};
