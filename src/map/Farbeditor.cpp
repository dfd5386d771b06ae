#include "map/Farbeditor.h"

#include "platform/Zahlen.h"
#include "state/Startwerte.h"

Farbanteile FarbeZerlegen(int32_t farbe) {
    Farbanteile a;
    a.blau = farbe / 65536;
    farbe -= a.blau * 65536;
    a.grün = farbe / 256;
    farbe -= a.grün * 256;
    a.rot = farbe;
    return a;
}

int32_t FarbeBilden(int32_t rot, int32_t grün, int32_t blau) {
    return rot + 256 * grün + 65536 * blau;
}

Feldeingabe FarbfeldLesen(std::string_view text) {
    Feldeingabe e;
    double zahl = plattform::Val(text);
    if (zahl > 255) {
        e.neuerText = "255";
        zahl = 255;
    }
    if (zahl < 0) {
        e.neuerText = "0";
        zahl = 0;
    }
    e.balken = static_cast<int>(plattform::Runden(zahl));
    return e;
}

Farbtabelle Standardfarbtabelle() {
    Farbtabelle t;
    for (int i = 0; i <= 41; ++i) t[i] = Standardfarbe(i);
    return t;
}
