#include "state/Spielzustand.h"
#include "state/Laufzeit.h"

void KarteBemessen(Spielzustand& s, int32_t breite, int32_t höhe) {
    s.Kartenfelder.Bemessen(breite, höhe);
    s.Kartenbreite = breite;
    s.Kartenhöhe = höhe;
}

Spielzustand& spiel() {
    static Spielzustand s;
    return s;
}

Laufzeit& laufzeit() {
    static Laufzeit l;
    return l;
}
