// Whole pictures of the windows: the three backgrounds, the rail tools of the map window and the
// logos of the About window.

#include "Bilder.h"
#include "Kacheln.h"
#include "Malen.h"

#include <cmath>

namespace {

const QColor Umriss = Rgb(40, 32, 26);

// Calm linen: a soft, low-contrast texture that repeats every 256 px, so it can also be tiled.
QImage Leinen(int breite, int höhe) {
    constexpr int periode = 256;
    QImage kachel = GefülltesBild(periode, periode, Rgb(234, 228, 212));
    Körnung(kachel, 7, 64, 361, periode);
    {
        QPainter p(&kachel);
        for (int i = 0; i < periode; i += 4) {
            p.setPen(QPen(Rgb(160, 140, 110, 14 + (i % 12 == 0 ? 8 : 0)), 1));
            p.drawLine(0, i, periode, i);
            p.drawLine(i, 0, i, periode);
        }
    }
    QImage bild = GefülltesBild(breite, höhe, Qt::white);
    QPainter p(&bild);
    for (int y = 0; y < höhe; y += periode)
        for (int x = 0; x < breite; x += periode) p.drawImage(x, y, kachel);
    return bild;
}

// The linen of the game's windows, shaded darker across the band where the tutorial's start menu
// has its white title and welcome text (rows 40 to 217 of its picture box): on the shade the white
// texts and the game's black captions both keep a contrast of about 4.5 to 1. The menu entries
// below stay on the pale linen, where their red reads best.
QImage Fensterhintergrund(int breite, int höhe) {
    QImage bild = Leinen(breite, höhe);
    QPainter p(&bild);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    QLinearGradient schatten(0, 14, 0, 238);
    const QColor dunkel = Rgb(141, 133, 120);
    schatten.setColorAt(0, Qt::white);
    schatten.setColorAt(16.0 / 224, dunkel);
    schatten.setColorAt(208.0 / 224, dunkel);
    schatten.setColorAt(1, Qt::white);
    p.fillRect(0, 14, breite, 224, schatten);
    return bild;
}

QImage Infohintergrund(int breite, int höhe) {
    QImage bild = Leinen(breite, höhe);
    QPainter p(&bild);
    Glätten(p);
    QLinearGradient schimmer(0, 0, 0, höhe);
    schimmer.setColorAt(0, Rgb(255, 250, 220, 120));
    schimmer.setColorAt(1, Rgb(200, 170, 110, 90));
    p.fillRect(bild.rect(), schimmer);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Rgb(150, 110, 50), 3));
    p.drawRect(QRectF(2.5, 2.5, breite - 5, höhe - 5));
    return bild;
}

void Lokomotive(QPainter& p, QPointF o, double s) {
    p.save();
    p.translate(o);
    p.scale(s, s);
    const QColor kessel = Rgb(40, 60, 50);
    QPainterPath k;
    k.addRoundedRect(QRectF(20, 20, 70, 24), 10, 10);
    Fläche(p, k, kessel, Umriss, 1.5);
    QPainterPath führerhaus;
    führerhaus.addRect(QRectF(82, 6, 30, 38));
    Fläche(p, führerhaus, Rgb(150, 40, 36), Umriss, 1.5);
    QPainterPath dach;
    dach.addRect(QRectF(78, 2, 38, 6));
    Fläche(p, dach, Rgb(30, 30, 34), Umriss, 1.2);
    QPainterPath fenster;
    fenster.addRect(QRectF(90, 12, 14, 12));
    Fläche(p, fenster, Rgb(250, 220, 140), Umriss, 1);
    Fläche(p, Vieleck({{26, 20}, {24, 4}, {36, 4}, {34, 20}}), Rgb(30, 30, 34), Umriss, 1.2);
    Fläche(p, Vieleck({{20, 44}, {4, 56}, {20, 56}}), Rgb(150, 40, 36), Umriss, 1.2);
    for (double x : {34.0, 58.0, 96.0}) {
        Ellipse(p, QPointF(x, 50), x > 90 ? 8 : 11, x > 90 ? 8 : 11, Rgb(150, 40, 36), Umriss, 1.5);
        Ellipse(p, QPointF(x, 50), 3, 3, Rgb(230, 200, 80), Qt::transparent, 0);
    }
    p.setPen(Stift(Rgb(200, 190, 170), 2.5));
    p.drawLine(QPointF(34, 50), QPointF(58, 50));
    for (int i = 0; i < 4; ++i)
        Ellipse(p, QPointF(34 - i * 14, -4 - i * 8), 7 + i * 3, 5 + i * 2, Rgb(200, 200, 206, 200 - i * 40),
                Qt::transparent, 0);
    p.restore();
}

QImage Menühintergrund(int breite, int höhe) {
    QImage bild = GefülltesBild(breite, höhe, Qt::white);
    QPainter p(&bild);
    Glätten(p);
    QLinearGradient himmel(0, 0, 0, höhe);
    himmel.setColorAt(0, Rgb(238, 214, 160));
    himmel.setColorAt(0.7, Rgb(250, 238, 206));
    himmel.setColorAt(1, Rgb(226, 206, 160));
    p.fillRect(bild.rect(), himmel);
    const double boden = höhe * 0.8;
    QPainterPath hügel;
    hügel.moveTo(0, boden);
    hügel.cubicTo(breite * 0.2, boden - 70, breite * 0.45, boden - 20, breite * 0.6, boden - 50);
    hügel.cubicTo(breite * 0.75, boden - 80, breite * 0.9, boden - 30, breite, boden - 40);
    hügel.lineTo(breite, höhe);
    hügel.lineTo(0, höhe);
    hügel.closeSubpath();
    Fläche(p, hügel, Rgb(196, 176, 130), Qt::transparent, 0);
    // Factories on the horizon, in the same sepia, so buttons stay readable in front of them.
    const QColor schatten = Rgb(170, 146, 104);
    for (int i = 0; i < 4; ++i) {
        const double x = breite * 0.55 + i * 56;
        Fläche(p,
               Vieleck({{x, boden},
                        {x, boden - 40},
                        {x + 20, boden - 52},
                        {x + 20, boden - 40},
                        {x + 40, boden - 52},
                        {x + 40, boden}}),
               schatten, Qt::transparent, 0);
        QPainterPath schlot;
        schlot.addRect(QRectF(x + 42, boden - 90, 8, 90));
        Fläche(p, schlot, schatten, Qt::transparent, 0);
    }
    p.fillRect(QRectF(0, boden, breite, höhe - boden), Rgb(186, 164, 120));
    p.setPen(Stift(Rgb(120, 100, 70), 3, Qt::FlatCap));
    for (double x = 0; x < breite; x += 14) p.drawLine(QPointF(x, boden + 12), QPointF(x, boden + 24));
    p.setPen(Stift(Rgb(90, 80, 70), 2.5));
    p.drawLine(QPointF(0, boden + 14), QPointF(breite, boden + 14));
    p.drawLine(QPointF(0, boden + 22), QPointF(breite, boden + 22));
    Lokomotive(p, QPointF(breite * 0.08, boden - 50), 1.2);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(72);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Rgb(150, 110, 50, 150));
    p.drawText(QRectF(0, 20, breite, 100), Qt::AlignHCenter | Qt::AlignTop, "Tarvo");
    return bild;
}

// A rail tool: a grass tile with the piece and an arrow to its edge.
QImage Gleiswerkzeug(int id) {
    static constexpr int zustand[] = {2, 3, 5, 4}; // oben, unten, rechts, links
    static constexpr double drehung[] = {0, 180, 90, -90};
    const int i = id - 51;
    QImage bild = Gelände(201).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    Glätten(p);
    p.drawImage(0, 0, Gleisbild(zustand[i]));
    p.translate(32, 32);
    p.rotate(drehung[i]);
    Fläche(p, Vieleck({{-5, 12}, {-5, -6}, {-11, -6}, {0, -22}, {11, -6}, {5, -6}, {5, 12}}),
           Rgb(250, 210, 40), Umriss, 1.5);
    p.resetTransform();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(60, 60, 60), 1));
    p.drawRect(0, 0, 63, 63);
    return bild;
}

QImage Schriftzug(const Bildeintrag& e) {
    QImage bild = LeeresBild(e.breite, e.höhe);
    QPainter p(&bild);
    Glätten(p);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(58);
    schrift.setBold(true);
    QPainterPath text;
    text.addText(0, 0, schrift, "Tarvo");
    const QRectF r = text.boundingRect();
    text.translate((e.breite - r.width()) / 2 - r.left(), 56);
    QLinearGradient gold(0, 10, 0, 60);
    gold.setColorAt(0, Rgb(250, 220, 120));
    gold.setColorAt(1, Rgb(170, 110, 30));
    p.setBrush(gold);
    p.setPen(Stift(Rgb(90, 50, 20), 2));
    p.drawPath(text);
    // A track under the name.
    p.setPen(Stift(Rgb(110, 74, 40), 3, Qt::FlatCap));
    for (double x = 20; x < e.breite - 20; x += 9) p.drawLine(QPointF(x, 64), QPointF(x, 74));
    p.setPen(Stift(Rgb(60, 60, 66), 2));
    p.drawLine(QPointF(14, 66), QPointF(e.breite - 14, 66));
    p.drawLine(QPointF(14, 72), QPointF(e.breite - 14, 72));
    return bild;
}

QImage Lokbild(const Bildeintrag& e) {
    QImage bild = LeeresBild(e.breite, e.höhe);
    QPainter p(&bild);
    Glätten(p);
    QPainterPath feld;
    feld.addRoundedRect(QRectF(2, 2, e.breite - 4, e.höhe - 4), 10, 10);
    QLinearGradient himmel(0, 0, 0, e.höhe);
    himmel.setColorAt(0, Rgb(160, 200, 236));
    himmel.setColorAt(1, Rgb(240, 236, 210));
    p.setBrush(himmel);
    p.setPen(Stift(Rgb(150, 110, 50), 3));
    p.drawPath(feld);
    p.setClipPath(feld);
    for (int i = 0; i < 3; ++i) {
        const double x = 120 + i * 36;
        Fläche(p, Vieleck({{x, 96}, {x, 60}, {x + 18, 48}, {x + 18, 60}, {x + 34, 48}, {x + 34, 96}}),
               Rgb(150, 90, 70), Umriss, 1);
    }
    QPainterPath schlot;
    schlot.addRect(QRectF(214, 24, 10, 72));
    Fläche(p, schlot, Rgb(130, 70, 56), Umriss, 1);
    p.fillRect(QRectF(0, 96, e.breite, e.höhe - 96), Rgb(120, 160, 80));
    p.setPen(Stift(Rgb(60, 60, 66), 2));
    p.drawLine(QPointF(0, 108), QPointF(e.breite, 108));
    Lokomotive(p, QPointF(14, 50), 0.95);
    return bild;
}

QImage Leitspruch(const Bildeintrag& e) {
    QImage bild = LeeresBild(e.breite, e.höhe);
    QPainter p(&bild);
    Glätten(p);
    QPainterPath band = Vieleck(
        {{6, 12}, {e.breite - 6.0, 12}, {e.breite - 16.0, 30}, {e.breite - 6.0, 48}, {6, 48}, {16, 30}});
    Fläche(p, band, Rgb(170, 40, 40), Rgb(90, 20, 20), 1.5);
    QFont schrift("DejaVu Serif");
    schrift.setPixelSize(12);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Rgb(255, 240, 200));
    p.drawText(QRectF(0, 12, e.breite, 36), Qt::AlignCenter,
               QString::fromUtf8("Wirtschaft · Handel · Militär"));
    return bild;
}

} // namespace

QImage Fensterbild(const Bildeintrag& e) {
    switch (e.id) {
    case 34:
        return Infohintergrund(e.breite, e.höhe);
    case 35:
        return Menühintergrund(e.breite, e.höhe);
    case 36:
        return Fensterhintergrund(e.breite, e.höhe);
    case 51:
    case 52:
    case 53:
    case 54:
        return Gleiswerkzeug(e.id);
    case 63:
        return Schriftzug(e);
    case 64:
        return Lokbild(e);
    case 65:
        return Leitspruch(e);
    }
    return {};
}
