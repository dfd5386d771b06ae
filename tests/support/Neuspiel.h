#pragma once
// The start values of a new game, as the department tests begin from them.

#include "platform/Zufall.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

inline Spielzustand Neuspiel() {
    Spielzustand s;
    Laufzeit l;
    plattform::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, l, zufall);
    return s;
}
