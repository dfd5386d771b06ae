// The faces of the picture buttons, the marks and the hand pointer, in a box of 32 units.

#include "Bilder.h"
#include "Malen.h"

namespace {

const QColor Umriss = Rgb(30, 30, 36);

QPainterPath Runde(double x, double y, double b, double h, double r) {
    QPainterPath f;
    f.addRoundedRect(QRectF(x, y, b, h), r, r);
    return f;
}

// A fat arrow pointing right, for the browse buttons; mirrored for "back".
QPainterPath Pfeilform() {
    return Vieleck({{4, 12}, {16, 12}, {16, 5}, {29, 16}, {16, 27}, {16, 20}, {4, 20}});
}

void Pfeil(QPainter& p, bool zurück) {
    p.save();
    if (zurück) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QLinearGradient verlauf(0, 5, 0, 27);
    verlauf.setColorAt(0, Rgb(120, 180, 250));
    verlauf.setColorAt(1, Rgb(30, 80, 170));
    p.setBrush(verlauf);
    p.setPen(Stift(Umriss, 1.3));
    p.drawPath(Pfeilform());
    p.restore();
}

void Beenden(QPainter& p) {
    // An open door with an arrow leaving through it.
    Fläche(p, Runde(5, 3, 16, 26, 1), Rgb(120, 80, 46), Umriss, 1.1);
    Fläche(p, Vieleck({{5, 3}, {13, 6}, {13, 31}, {5, 29}}), Rgb(170, 116, 66), Umriss, 1);
    Ellipse(p, QPointF(11, 18), 1, 1, Rgb(240, 200, 60), Qt::transparent, 0);
    Fläche(p, Vieleck({{15, 14}, {22, 14}, {22, 9.5}, {30, 16.5}, {22, 23.5}, {22, 19}, {15, 19}}),
           Rgb(210, 40, 36), Umriss, 1);
}

void Ordner(QPainter& p) {
    Fläche(p, Vieleck({{2, 8}, {11, 8}, {13, 11}, {28, 11}, {28, 27}, {2, 27}}), Rgb(214, 168, 70), Umriss,
           1);
    Fläche(p, Vieleck({{2, 27}, {6, 15}, {31, 15}, {28, 27}}), Rgb(246, 206, 110), Umriss, 1);
}

void Laden(QPainter& p) {
    Ordner(p);
    // An arrow coming up out of the folder.
    Fläche(p, Vieleck({{14, 24}, {14, 13}, {10, 13}, {17, 4}, {24, 13}, {20, 13}, {20, 24}}),
           Rgb(60, 160, 70), Umriss, 1);
}

void Speichern(QPainter& p) {
    Fläche(p, Vieleck({{3, 3}, {25, 3}, {29, 7}, {29, 29}, {3, 29}}), Rgb(50, 80, 150), Umriss, 1.1);
    Fläche(p, Runde(8, 3, 15, 9, 0.5), Rgb(200, 204, 214), Umriss, 0.8);
    p.fillRect(QRectF(18, 4.5, 3, 6), Rgb(50, 80, 150));
    Fläche(p, Runde(7, 16, 18, 13, 1), Rgb(246, 246, 240), Umriss, 0.8);
    p.setPen(Stift(Rgb(150, 160, 180), 0.9));
    for (double y = 20; y < 28; y += 3) p.drawLine(QPointF(10, y), QPointF(22, y));
}

void Zurück(QPainter& p) {
    // A bent arrow back to the menu.
    QPainterPath bogen;
    bogen.moveTo(26, 27);
    bogen.cubicTo(27, 14, 21, 11, 12, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Umriss, 7.5, Qt::FlatCap));
    p.drawPath(bogen);
    p.setPen(Stift(Rgb(230, 150, 40), 5, Qt::FlatCap));
    p.drawPath(bogen);
    Fläche(p, Vieleck({{13, 3}, {3, 11}, {13, 19}}), Rgb(230, 150, 40), Umriss, 1.1);
}

void Haken(QPainter& p, QColor farbe) {
    QPainterPath h = Vieleck({{4, 16}, {9, 12}, {13, 17}, {24, 5}, {29, 9}, {13, 27}});
    Fläche(p, h, farbe, Umriss, 1.2);
}

void Kreis(QPainter& p, QColor innen, QColor rand) {
    QRadialGradient verlauf(QPointF(12, 11), 18);
    verlauf.setColorAt(0, innen.lighter(150));
    verlauf.setColorAt(1, innen);
    p.setBrush(verlauf);
    p.setPen(Stift(rand, 1.4));
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
}

void Zeichenkreis(QPainter& p, QColor farbe, const char* zeichen) {
    Kreis(p, farbe, Umriss);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(21);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Rgb(255, 255, 255));
    p.drawText(QRectF(2, 3, 28, 27), Qt::AlignCenter, QString::fromUtf8(zeichen));
}

void Hand(QPainter& p) {
    // The pointing finger's tip lies at (9, 1).
    QPainterPath hand;
    hand.moveTo(7, 4);
    hand.cubicTo(7, 0.5, 11.5, 0.5, 11.5, 4);
    hand.lineTo(11.5, 12);
    hand.cubicTo(12, 10, 16, 10, 16, 13);
    hand.cubicTo(16.5, 11, 20.5, 11, 20.5, 14);
    hand.cubicTo(21, 12.5, 25, 12.5, 25, 15.5);
    hand.lineTo(25, 22);
    hand.cubicTo(25, 27, 22, 30, 17, 30);
    hand.lineTo(12, 30);
    hand.cubicTo(9, 30, 7, 28, 5.5, 25);
    hand.lineTo(2, 18.5);
    hand.cubicTo(1, 16, 4, 14.5, 5.5, 16.5);
    hand.lineTo(7, 19);
    hand.closeSubpath();
    Fläche(p, hand, Rgb(255, 255, 255), Rgb(0, 0, 0), 1.3);
    p.setPen(Stift(Rgb(0, 0, 0), 0.9));
    p.drawLine(QPointF(16, 13), QPointF(16, 18));
    p.drawLine(QPointF(20.5, 14), QPointF(20.5, 18.5));
}

} // namespace

bool KnopfSymbol(QPainter& p, int id) {
    switch (id) {
    case 2:
    case 3:
        Pfeil(p, id == 2);
        return true;
    case 4:
        Beenden(p);
        return true;
    case 5:
    case 6:
        Laden(p);
        return true;
    case 7:
        Speichern(p);
        return true;
    case 8:
        Zurück(p);
        return true;
    case 66:
        Haken(p, Rgb(40, 170, 60));
        return true;
    case 130:
        Zeichenkreis(p, Rgb(40, 90, 190), "?");
        return true;
    case 131:
        Zeichenkreis(p, Rgb(30, 140, 120), "i");
        return true;
    case 201:
        Hand(p);
        return true;
    case 202:
        Kreis(p, Rgb(190, 236, 190), Rgb(30, 110, 40));
        Haken(p, Rgb(40, 170, 60));
        return true;
    case 203:
        Kreis(p, Rgb(200, 200, 196), Rgb(110, 110, 110));
        Ellipse(p, QPointF(16, 16), 5, 5, Rgb(150, 150, 146), Rgb(110, 110, 110), 1);
        return true;
    }
    return false;
}
