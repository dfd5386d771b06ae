#pragma once
// Building the five ship types of the shipyard: what one ship takes and what its button shows, and
// the order check of its slider. Ships are made of goods alone (no money, labour or workers) and
// join the fleet at the turn end.

#include "state/Aufzählungen.h"

#include <cstdint>
#include <string_view>

struct Spielzustand;
class Meldungen;

struct Schiffsart {
    Schiffstyp typ;
    int32_t stoff, bauholz, waffen; // Waffen only for warships
    // The button's figures; Fracht is the type's cargo room and Instandhaltung its upkeep.
    int32_t feuerkraft, reichweite, panzerung, rumpf, geschwindigkeit;
    // The order line's text, before one blank and the number.
    std::string_view meldung;
};

// The five types in the shipyard's order: Handelsschiffe, Große Handelsschiffe, Klipper, Fregatten,
// Linienschiffe.
extern const Schiffsart Schiffsarten[5];
// Only those five; another type throws.
const Schiffsart& SchiffsartVon(Schiffstyp t);

int32_t Fracht(const Schiffsart& a);
int32_t Instandhaltung(const Schiffsart& a);

// Which goods fall short of the order the player asked for (the marker lines under them).
struct Schiffsbestellung {
    int64_t wert = 0;
    bool stoff = false, bauholz = false, waffen = false;
};

// The slider of type t moved to wunsch with gebucht already taken: Schiffbau[t] becomes the value
// the goods cover (never below what is taken), the difference is taken or given back, and
// "Fregatten-Produktion: 3" is queued when the order changed.
Schiffsbestellung SchiffeBauen(Spielzustand& s, Schiffstyp t, int64_t wunsch, int64_t gebucht,
                               Meldungen& ListLauf);
