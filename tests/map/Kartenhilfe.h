#pragma once
// Small maps for the map tests: every field own land of one value unless set otherwise.

#include "state/Feldwert.h"
#include "state/Spielzustand.h"

inline int32_t Eigen(int art, int zustand = 0) {
    return FeldwertBilden({Spieler, art, zustand});
}
inline int32_t Feindlich(int feind, int art = Feldart::Land) {
    return FeldwertBilden({feind, art, 0});
}

inline Spielzustand Karte(int32_t breite, int32_t höhe, int32_t füllung = Eigen(Feldart::Land)) {
    Spielzustand s;
    KarteBemessen(s, breite, höhe);
    for (int32_t x = 1; x <= breite; ++x)
        for (int32_t y = 1; y <= höhe; ++y) s.Kartenfelder[x][y] = füllung;
    s.Geld = 200000;
    return s;
}

inline int Zustand(int32_t wert) {
    return FeldwertZerlegen(wert)->Gleiszustand;
}
