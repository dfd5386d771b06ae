#include "Bilder.h"

#include "Malen.h"

#include <stdexcept>
#include <string>

bool Symbol(QPainter& p, int id) {
    return WarenSymbol(p, id) || FigurSymbol(p, id) || KnopfSymbol(p, id);
}

QImage Bild(const Bildeintrag& e) {
    QImage fenster = Fensterbild(e);
    if (!fenster.isNull()) return fenster;
    QImage bild = LeeresBild(e.breite, e.höhe);
    QPainter p(&bild);
    Glätten(p);
    bool gemalt;
    if (e.id == 1) {
        Maßstab m(p, QRectF(0, 0, e.breite, e.höhe), 40);
        Ausbauzeichen(p);
        gemalt = true;
    } else if (e.id >= 9 && e.id <= 23) {
        Maßstab m(p, QRectF(0, 0, e.breite, e.höhe), 385);
        gemalt = Gebäudebild(p, e.id);
    } else if (e.id >= 24 && e.id <= 33) {
        Maßstab m(p, QRectF(0, 0, e.breite, e.höhe), 98);
        gemalt = Wertungsbild(p, e.id);
    } else {
        Maßstab m(p, QRectF(0, 0, e.breite, e.höhe), 32);
        gemalt = Symbol(p, e.id);
    }
    if (!gemalt) throw std::invalid_argument("Kein Bild für " + std::to_string(e.id));
    return bild;
}
