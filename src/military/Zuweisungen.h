#pragma once
// Land units assigned to keep internal order (Ordnungseinheiten) and warships assigned to escort the
// merchant ships (Geleitschiffe). Each duty has a need; an assignment is trimmed to it when its
// window opens and capped at it when the player moves a slider. Assigning costs and refunds nothing.

#include "state/Aufzählungen.h"

#include <cstdint>

struct Spielzustand;
class Meldungen;

// The need of a duty and what is assigned to it.
struct Bedarfsstand {
    int64_t bedarf = 0;
    int64_t vorhanden = 0;
    // What is still missing, never below 0 ("Noch nötig:", dark red above 0).
    int64_t NochNötig() const { return bedarf > vorhanden ? bedarf - vorhanden : 0; }
    bool operator==(const Bedarfsstand&) const = default;
};

// One unit per eight heads (Köpfe), every raw-material group counted, as the uprising counts them.
int64_t Ordnungsbedarf(const Spielzustand& s);

// OrdnungAktualisieren without the window: an excess over the need is taken from the lowest unit
// type up, so Plänkler give up theirs first. Queues nothing.
Bedarfsstand OrdnungTrimmen(Spielzustand& s);

// The change handler of an order-keeping slider: the value the player asked for, capped so that the
// assignments fit the need (0 when the others alone exceed it), is stored; when it differs from the
// stored assignment one line tells what is still needed.
struct Zuweisung {
    int64_t wert = 0;
    Bedarfsstand stand;
};
Zuweisung OrdnungZuweisen(Spielzustand& s, Einheitentyp k, int64_t wunsch, Meldungen& ListLauf);

// The same for the escorts: half the merchant ships; the trim takes from the Fregatten first.
Bedarfsstand GeleitTrimmen(Spielzustand& s);
Zuweisung GeleitZuweisen(Spielzustand& s, Kriegsschiffstyp i, int64_t wunsch, Meldungen& ListLauf);
