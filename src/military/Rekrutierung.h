#pragma once
// Recruiting the eight first tiers of land units in the garrison: what one unit takes and what its
// button shows, and the order check of its slider. The worker becomes the soldier: he and his labour
// units of this turn are gone for good; the unit joins the army at the turn end.

#include "state/Aufzählungen.h"

#include <cstdint>
#include <string_view>

struct Spielzustand;
class Meldungen;

struct Einheitenart {
    Einheitentyp typ;
    // The worker taken, with his labour units (1, 2 or 4).
    Ausbildungsstufe arbeiter;
    int32_t waffen, pferde, geld;
    // The button's figures; Pioniere fire "1 / 30", in defence and in attack.
    std::string_view feuerkraft;
    int32_t bewegung, reichweite;
    // The order line's text, before one blank and the number.
    std::string_view meldung;
};

// Only the first tiers (Erststufen); another type throws.
const Einheitenart& EinheitenartVon(Einheitentyp t);

// Which inputs fall short of the order the player asked for (the marker lines under them).
struct Rekrutierung {
    int64_t wert = 0;
    bool arbeiter = false; // the worker kind or its labour units
    bool waffen = false, pferde = false, geld = false;
};

// The slider of type t moved to wunsch with gebucht already paid: Einheitenausbildung[t] becomes the
// value that the worker, labour, Waffen, Pferde and Geld cover (never below what is paid: a debt only
// blocks a rise), the difference is taken or given back, and "Husaren-Ausbildung: 3" is queued when the order
// changed.
Rekrutierung Rekrutieren(Spielzustand& s, Einheitentyp t, int64_t wunsch, int64_t gebucht,
                         Meldungen& ListLauf);
