// The ten pictures of the score sheet (98 units) and the expansion sign (40 x 32 units).

#include "Bilder.h"
#include "Malen.h"

namespace {

const QColor Umriss = Rgb(50, 40, 30);

void Rahmen(QPainter& p) {
    QPainterPath f;
    f.addRoundedRect(QRectF(2, 2, 94, 94), 9, 9);
    QLinearGradient verlauf(0, 0, 0, 98);
    verlauf.setColorAt(0, Rgb(252, 246, 226));
    verlauf.setColorAt(1, Rgb(230, 214, 176));
    p.setBrush(verlauf);
    p.setPen(Stift(Rgb(170, 130, 50), 3));
    p.drawPath(f);
}

void Groß(QPainter& p, int id, QRectF ziel = QRectF(17, 17, 64, 64)) {
    Maßstab m(p, ziel, 32);
    Symbol(p, id);
}

void Münzen(QPainter& p) {
    QPainterPath schein;
    schein.addRoundedRect(QRectF(14, 20, 54, 30), 3, 3);
    p.save();
    p.translate(44, 38);
    p.rotate(-12);
    p.translate(-44, -38);
    Fläche(p, schein, Rgb(140, 190, 130), Umriss, 1.5);
    Ellipse(p, QPointF(41, 35), 8, 8, Rgb(190, 220, 180), Rgb(70, 110, 60), 1.2);
    p.restore();
    for (int stapel = 0; stapel < 2; ++stapel)
        for (int i = 0; i < 5 - stapel * 2; ++i) {
            const QPointF m(48 + stapel * 20, 78 - i * 6 - stapel * 2);
            Ellipse(p, m + QPointF(0, 2), 14, 5, Rgb(200, 150, 30), Umriss, 1.2);
            Ellipse(p, m, 14, 5, Rgb(246, 204, 60), Umriss, 1.2);
        }
}

void Sanduhr(QPainter& p) {
    Fläche(p, Vieleck({{30, 20}, {68, 20}, {51, 49}, {68, 78}, {30, 78}, {47, 49}}), Rgb(220, 236, 246, 200),
           Umriss, 1.5);
    Fläche(p, Vieleck({{36, 30}, {62, 30}, {49, 46}}), Rgb(226, 190, 110), Qt::transparent, 0);
    Fläche(p, Vieleck({{49, 58}, {62, 76}, {36, 76}}), Rgb(226, 190, 110), Qt::transparent, 0);
    for (double y : {14.0, 78.0}) {
        QPainterPath brett;
        brett.addRoundedRect(QRectF(24, y, 50, 7), 2, 2);
        Fläche(p, brett, Rgb(130, 80, 40), Umriss, 1.3);
    }
}

void Industrie(QPainter& p) {
    Fläche(p, Vieleck({{14, 82}, {14, 48}, {34, 36}, {34, 48}, {54, 36}, {54, 48}, {74, 36}, {74, 82}}),
           Rgb(170, 90, 66), Umriss, 1.6);
    QPainterPath schlot;
    schlot.addRect(QRectF(76, 20, 10, 62));
    Fläche(p, schlot, Rgb(140, 70, 50), Umriss, 1.4);
    for (int i = 0; i < 3; ++i)
        Ellipse(p, QPointF(84 - i * 6, 14 - i * 3), 6 + i * 2, 4 + i, Rgb(150, 150, 156, 190),
                Qt::transparent, 0);
    for (double x : {20.0, 40.0, 60.0}) {
        QPainterPath f;
        f.addRect(QRectF(x, 58, 9, 10));
        Fläche(p, f, Rgb(250, 220, 120), Umriss, 1);
    }
}

void Waren(QPainter& p) {
    Groß(p, 112, QRectF(8, 40, 44, 44));
    Groß(p, 107, QRectF(46, 44, 44, 44));
    Groß(p, 116, QRectF(27, 8, 44, 44));
}

void Soldat(QPainter& p) {
    const QColor rock = Rgb(40, 70, 150);
    p.setPen(Stift(Umriss, 4));
    p.drawLine(QPointF(66, 14), QPointF(62, 84));
    p.setPen(Stift(Rgb(120, 80, 40), 2.6));
    p.drawLine(QPointF(66, 14), QPointF(62, 84));
    Fläche(p, Vieleck({{38, 60}, {58, 60}, {60, 88}, {51, 88}, {48, 70}, {45, 88}, {36, 88}}),
           Rgb(230, 230, 226), Umriss, 1.4);
    QPainterPath rumpf;
    rumpf.addRoundedRect(QRectF(34, 34, 28, 30), 6, 6);
    Fläche(p, rumpf, rock, Umriss, 1.4);
    p.setPen(Stift(Rgb(240, 240, 236), 2.4));
    p.drawLine(QPointF(36, 36), QPointF(60, 62));
    Ellipse(p, QPointF(48, 26), 8, 8.5, Rgb(240, 196, 160), Umriss, 1.3);
    QPainterPath tschako;
    tschako.addRect(QRectF(40, 6, 16, 14));
    Fläche(p, tschako, Rgb(30, 30, 36), Umriss, 1.2);
    Ellipse(p, QPointF(48, 6), 3, 3, Rgb(210, 40, 40), Umriss, 0.8);
}

void Rumpf(QPainter& p, QColor farbe) {
    Fläche(p, Vieleck({{8, 66}, {90, 66}, {80, 80}, {18, 80}}), farbe, Umriss, 1.5);
    p.fillRect(QRectF(0, 80, 98, 10), Rgb(80, 130, 200));
}

void Kriegsschiff(QPainter& p) {
    Rumpf(p, Rgb(60, 60, 70));
    for (double x = 22; x < 80; x += 11) {
        QPainterPath luke;
        luke.addRect(QRectF(x, 70, 5, 4));
        Fläche(p, luke, Rgb(230, 220, 150), Umriss, 0.8);
    }
    p.setPen(Stift(Umriss, 2.4));
    for (double x : {34.0, 62.0}) p.drawLine(QPointF(x, 66), QPointF(x, 12));
    for (double x : {34.0, 62.0})
        for (double i = 0; i < 2; ++i)
            Fläche(p,
                   Vieleck({{x - 14 + i * 2, 20 + i * 22},
                            {x + 14 - i * 2, 20 + i * 22},
                            {x + 12, 38 + i * 22},
                            {x - 12, 38 + i * 22}}),
                   Rgb(246, 244, 232), Umriss, 1.1);
    Fläche(p, Vieleck({{62, 12}, {80, 16}, {62, 20}}), Rgb(200, 30, 30), Umriss, 1);
}

void Handelsschiff(QPainter& p) {
    Rumpf(p, Rgb(130, 80, 44));
    for (double x : {30.0, 50.0}) {
        QPainterPath kiste;
        kiste.addRect(QRectF(x, 56, 14, 10));
        Fläche(p, kiste, Rgb(204, 160, 90), Umriss, 1);
    }
    p.setPen(Stift(Umriss, 2.4));
    p.drawLine(QPointF(46, 66), QPointF(46, 10));
    Fläche(p, Vieleck({{47, 12}, {47, 52}, {78, 52}}), Rgb(246, 240, 220), Umriss, 1.2);
    Fläche(p, Vieleck({{45, 16}, {45, 52}, {20, 52}}), Rgb(236, 228, 206), Umriss, 1.2);
}

} // namespace

bool Wertungsbild(QPainter& p, int id) {
    Rahmen(p);
    switch (id) {
    case 24:
        Münzen(p);
        return true;
    case 25:
        Sanduhr(p);
        return true;
    case 26:
        Groß(p, 101);
        return true;
    case 27:
        Groß(p, 102, QRectF(8, 14, 64, 64));
        Groß(p, 113, QRectF(54, 50, 38, 38));
        return true;
    case 28:
        Industrie(p);
        return true;
    case 29:
        Waren(p);
        return true;
    case 30:
        Soldat(p);
        return true;
    case 31:
        Kriegsschiff(p);
        return true;
    case 32:
        Handelsschiff(p);
        return true;
    case 33:
        Groß(p, 126);
        return true;
    }
    return false;
}

void Ausbauzeichen(QPainter& p) {
    // A striped barrier board with a green arrow rising over it: the building grows.
    QPainterPath brett;
    brett.addRect(QRectF(3, 17, 34, 8));
    p.save();
    p.setClipPath(brett);
    p.fillRect(QRectF(0, 0, 40, 32), Rgb(250, 250, 250));
    p.setPen(Stift(Rgb(220, 30, 30), 4, Qt::FlatCap));
    for (double x = -8; x < 44; x += 9) p.drawLine(QPointF(x, 26), QPointF(x + 9, 16));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Umriss, 1));
    p.drawPath(brett);
    p.setPen(Stift(Umriss, 2));
    p.drawLine(QPointF(8, 25), QPointF(6, 31));
    p.drawLine(QPointF(32, 25), QPointF(34, 31));
    Fläche(p, Vieleck({{16, 16}, {16, 9}, {12, 9}, {20, 1}, {28, 9}, {24, 9}, {24, 16}}), Rgb(50, 170, 60),
           Umriss, 1);
}
