// The buildings of the industry windows, 385 x 265: a plain scene (sky, ground) and the building,
// each with a sign showing the good it makes, drawn from the goods pictures.

#include "Bilder.h"
#include "Malen.h"

namespace {

constexpr double B = 385, H = 265, Boden = 205;
const QColor Umriss = Rgb(50, 40, 34);
const QColor Ziegel = Rgb(168, 84, 60);
const QColor Stein = Rgb(196, 188, 172);
const QColor Schiefer = Rgb(84, 90, 104);

QPainterPath Rechteck(double x, double y, double b, double h) {
    QPainterPath f;
    f.addRect(QRectF(x, y, b, h));
    return f;
}

void Wolke(QPainter& p, QPointF o, double s) {
    for (const QPointF d : {QPointF(0, 0), QPointF(18, -8), QPointF(36, 0), QPointF(18, 4)})
        Ellipse(p, o + d * s, 16 * s, 10 * s, Rgb(255, 255, 255, 220), Qt::transparent, 0);
}

void Szene(QPainter& p, bool wasser = false) {
    QLinearGradient himmel(0, 0, 0, Boden);
    himmel.setColorAt(0, Rgb(120, 170, 226));
    himmel.setColorAt(1, Rgb(216, 232, 246));
    p.fillRect(QRectF(0, 0, B, H), himmel);
    Wolke(p, QPointF(40, 40), 1);
    Wolke(p, QPointF(280, 28), 0.8);
    QPainterPath hügel;
    hügel.moveTo(0, Boden);
    hügel.cubicTo(80, Boden - 40, 160, Boden - 10, 230, Boden - 30);
    hügel.cubicTo(300, Boden - 48, 350, Boden - 20, B, Boden - 26);
    hügel.lineTo(B, Boden);
    hügel.closeSubpath();
    Fläche(p, hügel, Rgb(150, 186, 130), Qt::transparent, 0);
    QLinearGradient boden(0, Boden, 0, H);
    boden.setColorAt(0, Rgb(118, 164, 76));
    boden.setColorAt(1, Rgb(84, 132, 56));
    p.fillRect(QRectF(0, Boden, B, H - Boden), boden);
    if (wasser) {
        QLinearGradient see(0, Boden, 0, H);
        see.setColorAt(0, Rgb(70, 120, 190));
        see.setColorAt(1, Rgb(40, 86, 156));
        p.fillRect(QRectF(0, Boden + 18, B, H - Boden - 18), see);
        p.setPen(Stift(Rgb(170, 206, 240, 170), 1.5));
        for (int i = 0; i < 12; ++i) {
            const double x = 20 + i * 31, y = Boden + 30 + (i % 3) * 10;
            p.drawLine(QPointF(x, y), QPointF(x + 12, y));
        }
    }
}

void Fenster(QPainter& p, QRectF feld, int reihen, int spalten, QColor glas = Rgb(150, 190, 220)) {
    const double fb = feld.width() / spalten, fh = feld.height() / reihen;
    for (int r = 0; r < reihen; ++r)
        for (int s = 0; s < spalten; ++s) {
            QPainterPath f = Rechteck(feld.left() + s * fb + fb * 0.22, feld.top() + r * fh + fh * 0.18,
                                      fb * 0.56, fh * 0.64);
            Fläche(p, f, glas, Umriss, 1);
        }
}

void Wand(QPainter& p, QRectF r, QColor farbe) {
    Fläche(p, Rechteck(r.x(), r.y(), r.width(), r.height()), farbe, Umriss, 1.5);
}

void Satteldach(QPainter& p, QRectF wand, double höhe, QColor farbe) {
    Fläche(p,
           Vieleck({{wand.left() - 8, wand.top()},
                    {wand.center().x(), wand.top() - höhe},
                    {wand.right() + 8, wand.top()}}),
           farbe, Umriss, 1.5);
}

void Sheddach(QPainter& p, QRectF wand, int zähne, QColor farbe) {
    const double b = wand.width() / zähne;
    for (int i = 0; i < zähne; ++i) {
        const double x = wand.left() + i * b;
        Fläche(p, Vieleck({{x, wand.top()}, {x + b, wand.top() - 22}, {x + b, wand.top()}}), farbe, Umriss,
               1.3);
        Fläche(p,
               Vieleck(
                   {{x + b - 3, wand.top() - 18}, {x + b - 1, wand.top() - 20}, {x + b - 1, wand.top() - 2}}),
               Rgb(170, 200, 226), Qt::transparent, 0);
    }
}

void Schornstein(QPainter& p, double x, double fuß, double höhe, double breite = 14) {
    Fläche(p, Rechteck(x, fuß - höhe, breite, höhe), Ziegel.darker(115), Umriss, 1.3);
    p.fillRect(QRectF(x - 2, fuß - höhe, breite + 4, 5), Ziegel.darker(140));
    for (int i = 0; i < 4; ++i)
        Ellipse(p, QPointF(x + breite / 2 + i * 9, fuß - höhe - 10 - i * 11), 8 + i * 3, 6 + i * 2,
                Rgb(150, 150, 156, 170 - i * 30), Qt::transparent, 0);
}

void Tor(QPainter& p, QRectF r) {
    QPainterPath t;
    t.moveTo(r.left(), r.bottom());
    t.lineTo(r.left(), r.top() + r.width() / 2);
    t.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    t.lineTo(r.right(), r.bottom());
    t.closeSubpath();
    Fläche(p, t, Rgb(110, 70, 40), Umriss, 1.3);
    p.setPen(Stift(Rgb(80, 50, 30), 1));
    p.drawLine(QPointF(r.center().x(), r.top() + 4), QPointF(r.center().x(), r.bottom()));
}

// A sign board with a good on it.
void Schild(QPainter& p, QPointF mitte, int ware, double größe = 44) {
    QPainterPath brett;
    brett.addRoundedRect(QRectF(mitte.x() - größe / 2 - 6, mitte.y() - größe / 2 - 6, größe + 12, größe + 12),
                         5, 5);
    Fläche(p, brett, Rgb(246, 236, 206), Umriss, 1.6);
    Maßstab m(p, QRectF(mitte.x() - größe / 2, mitte.y() - größe / 2, größe, größe), 32);
    Symbol(p, ware);
}

void Stufen(QPainter& p, double links, double rechts, double oben, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        Fläche(p, Rechteck(links - i * 6, oben + i * 5, rechts - links + i * 12, 5),
               Stein.darker(100 + i * 5), Umriss, 1);
}

void Säulenfront(QPainter& p, QRectF r, int säulen) {
    Wand(p, r, Rgb(236, 230, 214));
    const double abstand = r.width() / säulen;
    for (int i = 0; i < säulen; ++i) {
        const double x = r.left() + abstand * (i + 0.5);
        Fläche(p, Rechteck(x - 5, r.top() + 6, 10, r.height() - 6), Rgb(250, 248, 240), Umriss, 1);
        p.setPen(Stift(Rgb(190, 184, 170), 1));
        p.drawLine(QPointF(x, r.top() + 8), QPointF(x, r.bottom() - 2));
    }
    Fläche(p, Rechteck(r.left() - 6, r.top() - 6, r.width() + 12, 8), Rgb(226, 220, 204), Umriss, 1.2);
}

void Fahne(QPainter& p, QPointF fuß, double höhe, QColor farbe) {
    p.setPen(Stift(Rgb(70, 60, 50), 2));
    p.drawLine(fuß, fuß - QPointF(0, höhe));
    Fläche(p, Vieleck({fuß - QPointF(0, höhe), fuß - QPointF(-30, höhe - 8), fuß - QPointF(0, höhe - 18)}),
           farbe, Umriss, 1);
}

void Fabrik(QPainter& p, int ware, QColor wand, bool shed) {
    const QRectF bau(70, 110, 240, Boden - 110);
    if (shed)
        Sheddach(p, bau, 6, Schiefer);
    else
        Satteldach(p, bau, 46, Schiefer);
    Wand(p, bau, wand);
    Fenster(p, QRectF(bau.left(), bau.top() + 6, 90, 70), 2, 3);
    Fenster(p, QRectF(bau.right() - 90, bau.top() + 6, 90, 70), 2, 3);
    Tor(p, QRectF(bau.center().x() - 22, Boden - 56, 44, 56));
    Schild(p, QPointF(bau.center().x(), bau.top() + (shed ? 30 : 4)), ware, 40);
}

void Bekleidungsfabrik(QPainter& p) {
    Szene(p);
    Schornstein(p, 280, 100, 70);
    Fabrik(p, 108, Ziegel, false);
}

void Textilfabrik(QPainter& p) {
    Szene(p);
    Schornstein(p, 300, 100, 80);
    Fabrik(p, 107, Rgb(186, 110, 80), true);
    for (int i = 0; i < 3; ++i) {
        Maßstab m(p, QRectF(12 + i * 18, 170 - (i % 2) * 10, 36, 36), 32);
        Symbol(p, 105);
    }
}

void Stahlwerk(QPainter& p) {
    Szene(p);
    Schornstein(p, 60, 110, 90, 18);
    Schornstein(p, 96, 110, 76, 16);
    Fabrik(p, 115, Rgb(120, 110, 104), true);
    // The furnace mouth glowing by the gate.
    QRadialGradient glut(QPointF(330, 180), 30);
    glut.setColorAt(0, Rgb(255, 230, 120));
    glut.setColorAt(1, Rgb(220, 80, 20));
    Fläche(p, Rechteck(316, 150, 50, Boden - 150), Rgb(90, 84, 80), Umriss, 1.3);
    p.setBrush(glut);
    p.setPen(Stift(Umriss, 1));
    p.drawEllipse(QPointF(341, 182), 14, 16);
}

void Metallwerke(QPainter& p) {
    Szene(p);
    Schornstein(p, 290, 100, 64);
    Fabrik(p, 116, Rgb(150, 120, 100), true);
    Maßstab m(p, QRectF(320, 160, 48, 48), 32);
    Symbol(p, 117);
}

void Möbelfabrik(QPainter& p) {
    Szene(p);
    Fabrik(p, 112, Rgb(196, 150, 96), false);
    Maßstab m(p, QRectF(318, 150, 60, 60), 32);
    Symbol(p, 110);
}

void Sägewerk(QPainter& p) {
    Szene(p);
    Fabrik(p, 110, Rgb(170, 124, 78), false);
    for (int i = 0; i < 2; ++i) {
        Maßstab m(p, QRectF(300 + i * 36, 160, 50, 50), 32);
        Symbol(p, 109);
    }
    // A saw blade by the gable.
    Ellipse(p, QPointF(40, 150), 24, 24, Rgb(200, 204, 214), Umriss, 1.5);
    p.setPen(Stift(Umriss, 1.2));
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(40, 150);
        p.rotate(i * 22.5);
        p.drawLine(QPointF(24, 0), QPointF(28, 4));
        p.restore();
    }
    Ellipse(p, QPointF(40, 150), 5, 5, Rgb(90, 90, 96), Umriss, 1);
}

void Nahrungsmittelfabrik(QPainter& p) {
    Szene(p);
    // A grain silo beside the factory.
    Fläche(p, Rechteck(14, 86, 46, Boden - 86), Rgb(214, 206, 190), Umriss, 1.5);
    QPainterPath kuppel;
    kuppel.moveTo(14, 86);
    kuppel.cubicTo(14, 60, 60, 60, 60, 86);
    Fläche(p, kuppel, Rgb(170, 90, 70), Umriss, 1.5);
    Fabrik(p, 122, Rgb(214, 190, 150), false);
    Maßstab m(p, QRectF(322, 160, 48, 48), 32);
    Symbol(p, 118);
}

void Kapitol(QPainter& p) {
    Szene(p);
    const QRectF front(92, 110, 200, 76);
    QPainterPath kuppel;
    kuppel.moveTo(132, 96);
    kuppel.cubicTo(132, 30, 252, 30, 252, 96);
    kuppel.closeSubpath();
    Fläche(p, Rechteck(140, 88, 104, 14), Rgb(236, 230, 214), Umriss, 1.2);
    Fläche(p, kuppel, Rgb(96, 156, 140), Umriss, 1.6);
    Fahne(p, QPointF(192, 46), 40, Rgb(200, 30, 30));
    Säulenfront(p, front, 8);
    Fläche(p,
           Vieleck({{front.left() - 10, front.top() - 6},
                    {192, front.top() - 40},
                    {front.right() + 10, front.top() - 6}}),
           Rgb(240, 236, 222), Umriss, 1.5);
    Stufen(p, front.left(), front.right(), front.bottom(), 4);
}

void Universität(QPainter& p) {
    Szene(p);
    const QRectF flügel(40, 120, 305, Boden - 120);
    Wand(p, flügel, Rgb(220, 200, 170));
    Fenster(p, QRectF(flügel.left(), flügel.top() + 8, 90, 70), 2, 3);
    Fenster(p, QRectF(flügel.right() - 90, flügel.top() + 8, 90, 70), 2, 3);
    const QRectF front(132, 104, 120, 84);
    Säulenfront(p, front, 5);
    Fläche(p,
           Vieleck({{front.left() - 10, front.top() - 6},
                    {192, front.top() - 46},
                    {front.right() + 10, front.top() - 6}}),
           Rgb(236, 230, 214), Umriss, 1.5);
    // An open book in the gable.
    Fläche(p, Vieleck({{170, 84}, {192, 88}, {192, 70}, {170, 66}}), Rgb(252, 250, 240), Umriss, 1);
    Fläche(p, Vieleck({{214, 84}, {192, 88}, {192, 70}, {214, 66}}), Rgb(252, 250, 240), Umriss, 1);
    Stufen(p, front.left(), front.right(), front.bottom(), 3);
}

void Berufsschule(QPainter& p) {
    Szene(p);
    const QRectF bau(80, 110, 224, Boden - 110);
    Satteldach(p, bau, 40, Ziegel);
    Wand(p, bau, Rgb(226, 214, 186));
    Fenster(p, QRectF(bau.left(), bau.top() + 8, bau.width(), 70), 2, 6);
    Tor(p, QRectF(bau.center().x() - 16, Boden - 44, 32, 44));
    // The bell turret on the ridge.
    Fläche(p, Rechteck(182, 52, 20, 22), Rgb(226, 214, 186), Umriss, 1.2);
    Fläche(p, Vieleck({{178, 52}, {192, 30}, {206, 52}}), Ziegel, Umriss, 1.2);
    Ellipse(p, QPointF(192, 64), 5, 6, Rgb(210, 170, 60), Umriss, 1);
    Schild(p, QPointF(340, 172), 103, 36);
}

void Garnison(QPainter& p) {
    Szene(p);
    const QRectF mauer(50, 120, 285, Boden - 120);
    Wand(p, mauer, Stein);
    for (double x = mauer.left(); x < mauer.right(); x += 20)
        Fläche(p, Rechteck(x, mauer.top() - 10, 12, 10), Stein, Umriss, 1.2);
    for (double x : {30.0, 305.0}) {
        Wand(p, QRectF(x, 90, 50, Boden - 90), Stein.darker(108));
        for (double z = x; z < x + 50; z += 14)
            Fläche(p, Rechteck(z, 80, 9, 10), Stein.darker(108), Umriss, 1.2);
        Fenster(p, QRectF(x + 10, 110, 30, 30), 1, 1, Rgb(40, 40, 50));
    }
    Tor(p, QRectF(162, Boden - 62, 60, 62));
    Fahne(p, QPointF(192, 120), 60, Rgb(40, 90, 190));
    Schild(p, QPointF(120, 160), 117, 32);
}

void Lagerhaus(QPainter& p) {
    Szene(p);
    const QRectF bau(50, 100, 270, Boden - 100);
    Satteldach(p, bau, 36, Rgb(110, 110, 120));
    Wand(p, bau, Rgb(176, 120, 80));
    for (double x : {80.0, 170.0, 260.0}) {
        Fläche(p, Rechteck(x, Boden - 70, 54, 70), Rgb(120, 80, 50), Umriss, 1.3);
        p.setPen(Stift(Rgb(90, 60, 36), 1.2));
        p.drawLine(QPointF(x, Boden - 70), QPointF(x + 54, Boden));
        p.drawLine(QPointF(x + 54, Boden - 70), QPointF(x, Boden));
    }
    for (int i = 0; i < 3; ++i) {
        const QRectF kiste(312 + (i % 2) * 26, Boden - 26 - (i / 2) * 26, 26, 26);
        Fläche(p, Rechteck(kiste.x(), kiste.y(), 26, 26), Rgb(200, 150, 84), Umriss, 1.2);
        p.setPen(Stift(Rgb(140, 96, 50), 1));
        p.drawLine(kiste.topLeft(), kiste.bottomRight());
    }
}

void Rangierbahnhof(QPainter& p) {
    Szene(p);
    const QRectF schuppen(40, 96, 230, Boden - 96);
    Satteldach(p, schuppen, 30, Schiefer);
    Wand(p, schuppen, Ziegel);
    for (double x : {56.0, 126.0, 196.0})
        Tor(p, QRectF(x, schuppen.top() + 24, 56, Boden - schuppen.top() - 24));
    p.setPen(Stift(Rgb(60, 60, 66), 2.4));
    for (double y : {Boden + 22, Boden + 44}) {
        p.setPen(Stift(Rgb(110, 74, 40), 5, Qt::FlatCap));
        for (double x = 4; x < B; x += 14) p.drawLine(QPointF(x, y - 6), QPointF(x, y + 6));
        p.setPen(Stift(Rgb(60, 60, 66), 2.4));
        p.drawLine(QPointF(0, y - 4), QPointF(B, y - 4));
        p.drawLine(QPointF(0, y + 4), QPointF(B, y + 4));
    }
    for (double x : {60.0, 160.0}) {
        Maßstab m(p, QRectF(x, Boden - 20, 72, 72), 32);
        Symbol(p, 126);
    }
    // A signal.
    p.setPen(Stift(Rgb(60, 60, 66), 3));
    p.drawLine(QPointF(320, Boden + 10), QPointF(320, 120));
    Fläche(p, Rechteck(312, 116, 16, 34), Rgb(40, 40, 44), Umriss, 1);
    Ellipse(p, QPointF(320, 126), 4, 4, Rgb(220, 40, 40), Qt::transparent, 0);
    Ellipse(p, QPointF(320, 140), 4, 4, Rgb(60, 200, 80), Qt::transparent, 0);
}

void Schiffswerft(QPainter& p) {
    Szene(p, true);
    // A hull on the slipway under a crane.
    Fläche(p, Vieleck({{90, 150}, {300, 150}, {280, 196}, {116, 196}}), Rgb(120, 74, 44), Umriss, 1.6);
    p.setPen(Stift(Rgb(90, 56, 32), 1.2));
    for (double y = 160; y < 196; y += 9)
        p.drawLine(QPointF(96 + (y - 150) * 0.5, y), QPointF(294 - (y - 150) * 0.4, y));
    p.setPen(Stift(Rgb(140, 100, 60), 4));
    for (double x = 130; x < 290; x += 30) p.drawLine(QPointF(x, 150), QPointF(x - 6, 110));
    p.setPen(Stift(Rgb(70, 70, 80), 4));
    p.drawLine(QPointF(330, Boden + 16), QPointF(330, 50));
    p.drawLine(QPointF(330, 54), QPointF(210, 54));
    p.setPen(Stift(Rgb(70, 70, 80), 1.5));
    p.drawLine(QPointF(230, 54), QPointF(230, 100));
    p.drawLine(QPointF(330, 80), QPointF(300, 54));
    Fläche(p, Rechteck(222, 100, 16, 10), Rgb(200, 160, 60), Umriss, 1);
    Fläche(p, Rechteck(20, 120, 60, Boden + 18 - 120), Ziegel, Umriss, 1.4);
    Satteldach(p, QRectF(20, 120, 60, 0), 24, Schiefer);
}

} // namespace

bool Gebäudebild(QPainter& p, int id) {
    static constexpr struct {
        int id;
        void (*malen)(QPainter&);
    } bauten[] = {
        {9, Bekleidungsfabrik}, {10, Berufsschule}, {11, Garnison},     {12, Kapitol},
        {13, Lagerhaus},        {14, Metallwerke},  {15, Möbelfabrik},  {16, Nahrungsmittelfabrik},
        {18, Rangierbahnhof},   {19, Sägewerk},     {20, Schiffswerft}, {21, Stahlwerk},
        {22, Textilfabrik},     {23, Universität},
    };
    for (const auto& b : bauten)
        if (b.id == id) {
            b.malen(p);
            return true;
        }
    return false;
}
