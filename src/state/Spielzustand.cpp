#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

Spielzustand& spiel() {
    static Spielzustand s;
    return s;
}

Laufzeit& laufzeit() {
    static Laufzeit l;
    return l;
}
