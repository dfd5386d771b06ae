// The goods, each in a box of 32 units on a transparent ground, with dark outlines so they read on
// any window background.

#include "Bilder.h"
#include "Malen.h"

namespace {

const QColor Umriss = Rgb(40, 32, 26);

QPainterPath Rechteck(double x, double y, double b, double h, double rund = 0) {
    QPainterPath f;
    if (rund > 0)
        f.addRoundedRect(QRectF(x, y, b, h), rund, rund);
    else
        f.addRect(QRectF(x, y, b, h));
    return f;
}

void Bausch(QPainter& p, QPointF m, double r) {
    for (const QPointF d :
         {QPointF(-r * 0.5, 0), QPointF(r * 0.5, 0), QPointF(0, -r * 0.5), QPointF(0, r * 0.35)})
        Ellipse(p, m + d, r * 0.6, r * 0.55, Rgb(252, 252, 248), Rgb(150, 150, 146), 0.6);
}

void Baumwolle(QPainter& p) {
    p.setPen(Stift(Rgb(110, 74, 40), 1.6));
    p.drawLine(QPointF(16, 31), QPointF(16, 14));
    p.drawLine(QPointF(16, 22), QPointF(8, 14));
    p.drawLine(QPointF(16, 19), QPointF(24, 12));
    for (const QPointF m : {QPointF(8, 11), QPointF(24, 9), QPointF(16, 8)}) {
        Fläche(p, Vieleck({m + QPointF(-5, 3), m + QPointF(0, 6), m + QPointF(5, 3), m + QPointF(0, 4)}),
               Rgb(96, 70, 40), Umriss, 0.6);
        Bausch(p, m, 6);
    }
    Fläche(p, Vieleck({{16, 26}, {22, 23}, {26, 25}, {20, 28}}), Rgb(70, 130, 50), Rgb(30, 70, 20), 0.6);
}

void Wolle(QPainter& p) {
    // A ball of yarn with two needles stuck in its top and a loose end.
    p.setPen(Stift(Rgb(120, 84, 50), 1.6));
    p.drawLine(QPointF(12, 12), QPointF(6, 2));
    p.drawLine(QPointF(18, 11), QPointF(25, 2));
    Ellipse(p, QPointF(15, 18), 11, 10.5, Rgb(226, 214, 232), Umriss, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Rgb(150, 120, 170), 1));
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(5 + i * 2.5, 9 - i * 0.5, 16, 19), (30 + i * 20) * 16, 130 * 16);
    for (int i = 0; i < 3; ++i) p.drawArc(QRectF(4, 11 + i * 3, 22, 12), 200 * 16, 120 * 16);
    p.setPen(Stift(Rgb(150, 120, 170), 1.4));
    QPainterPath faden;
    faden.moveTo(24, 24);
    faden.cubicTo(28, 28, 24, 31, 30, 30);
    p.drawPath(faden);
}

void Stoff(QPainter& p) {
    // A bolt: the unrolled length in front, the roll behind.
    Fläche(p, Vieleck({{4, 20}, {22, 14}, {30, 24}, {12, 30}}), Rgb(60, 96, 176), Umriss, 1);
    p.setPen(Stift(Rgb(200, 210, 240), 0.8));
    for (double t = 0.25; t < 1; t += 0.25)
        p.drawLine(QPointF(4 + 8 * t, 20 + 10 * t), QPointF(22 + 8 * t, 14 + 10 * t));
    Fläche(p, Rechteck(8, 6, 16, 10, 2), Rgb(74, 112, 196), Umriss, 1);
    Ellipse(p, QPointF(24, 11), 3, 5, Rgb(50, 80, 150), Umriss, 1);
    Ellipse(p, QPointF(24, 11), 1, 1.8, Rgb(30, 40, 80), Qt::transparent, 0);
}

void Bekleidung(QPainter& p) {
    Fläche(p,
           Vieleck({{11, 4},
                    {16, 7},
                    {21, 4},
                    {29, 9},
                    {26, 15},
                    {23, 13},
                    {23, 29},
                    {9, 29},
                    {9, 13},
                    {6, 15},
                    {3, 9}}),
           Rgb(182, 40, 44), Umriss, 1.1);
    Fläche(p, Vieleck({{11, 4}, {16, 11}, {21, 4}, {16, 7}}), Rgb(240, 236, 226), Umriss, 0.8);
    p.setPen(Stift(Rgb(110, 20, 24), 0.8));
    p.drawLine(QPointF(16, 11), QPointF(16, 29));
    for (double y = 14; y < 28; y += 4.5)
        Ellipse(p, QPointF(17.8, y), 0.9, 0.9, Rgb(240, 210, 80), Qt::transparent, 0);
}

void Stamm(QPainter& p, QPointF ende, double r, double länge) {
    Fläche(p, Rechteck(ende.x() - länge, ende.y() - r, länge, 2 * r), Rgb(136, 90, 50), Umriss, 0.9);
    p.setPen(Stift(Rgb(96, 62, 34), 0.7));
    p.drawLine(ende + QPointF(-länge + 2, -r * 0.3), ende + QPointF(-4, -r * 0.3));
    Ellipse(p, ende, r * 0.8, r, Rgb(214, 170, 110), Umriss, 0.9);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ende, r * 0.45, r * 0.55);
}

void Holz(QPainter& p) {
    Stamm(p, QPointF(24, 23), 4.5, 20);
    Stamm(p, QPointF(28, 23), 4.5, 20);
    Stamm(p, QPointF(26, 14.5), 4.5, 20);
}

void Bauholz(QPainter& p) {
    for (int i = 0; i < 4; ++i) {
        const double y = 22 - i * 5, x = 3 + (i % 2) * 2;
        Fläche(p, Vieleck({{x, y}, {x + 20, y}, {x + 26, y - 4}, {x + 6, y - 4}}), Rgb(232, 196, 132), Umriss,
               0.8);
        Fläche(p, Rechteck(x, y, 20, 4), Rgb(206, 162, 98), Umriss, 0.8);
        Fläche(p, Vieleck({{x + 20, y}, {x + 26, y - 4}, {x + 26, y}, {x + 20, y + 4}}), Rgb(176, 130, 72),
               Umriss, 0.8);
    }
}

void Papier(QPainter& p) {
    for (int i = 2; i >= 0; --i) {
        const double d = i * 2.5;
        Fläche(p,
               Vieleck({{6 + d, 4 + d}, {21 + d, 4 + d}, {26 + d, 9 + d}, {26 + d, 27 + d}, {6 + d, 27 + d}}),
               Rgb(250, 250, 244).darker(100 + i * 6), Umriss, 0.9);
    }
    Fläche(p, Vieleck({{21, 4}, {21, 9}, {26, 9}}), Rgb(220, 220, 210), Umriss, 0.8);
    p.setPen(Stift(Rgb(120, 130, 160), 0.9));
    for (double y = 12; y < 25; y += 3) p.drawLine(QPointF(9, y), QPointF(23, y));
}

void Möbel(QPainter& p) {
    // A chair seen from the side and a little from the front.
    const QColor holz = Rgb(150, 94, 48);
    Fläche(p, Rechteck(8, 2, 4, 28, 1), holz.darker(110), Umriss, 0.9);
    Fläche(p, Rechteck(10, 4, 12, 12, 1.5), holz.lighter(115), Umriss, 0.9);
    p.setPen(Stift(holz.darker(140), 1.2));
    for (double x = 14; x < 21; x += 3.5) p.drawLine(QPointF(x, 6), QPointF(x, 14));
    Fläche(p, Rechteck(20, 4, 4, 12, 1), holz.darker(110), Umriss, 0.9);
    Fläche(p, Vieleck({{6, 17}, {24, 17}, {28, 21}, {10, 21}}), holz.lighter(130), Umriss, 0.9);
    Fläche(p, Rechteck(10, 21, 18, 3), holz, Umriss, 0.8);
    Fläche(p, Rechteck(10, 24, 3, 7), holz.darker(110), Umriss, 0.8);
    Fläche(p, Rechteck(25, 24, 3, 7), holz.darker(110), Umriss, 0.8);
    Fläche(p, Rechteck(21, 20, 2.5, 8), holz.darker(130), Umriss, 0.6);
}

void Klumpen(QPainter& p, QPointF m, double r, QColor füllung, QColor glanz) {
    Fläche(p,
           Vieleck({m + QPointF(-r, r * 0.3), m + QPointF(-r * 0.6, -r * 0.7), m + QPointF(r * 0.3, -r),
                    m + QPointF(r, -r * 0.1), m + QPointF(r * 0.6, r * 0.8), m + QPointF(-r * 0.4, r * 0.9)}),
           füllung, Umriss, 0.9);
    Ellipse(p, m + QPointF(-r * 0.25, -r * 0.4), r * 0.28, r * 0.18, glanz, Qt::transparent, 0);
}

void Haufen(QPainter& p, QColor füllung, QColor glanz) {
    const struct {
        double x, y, r;
    } teile[] = {{8, 25, 5}, {16, 26, 5.5}, {24, 25, 5}, {12, 18, 5}, {21, 18, 5}, {16, 11, 4.5}};
    for (const auto& t : teile) Klumpen(p, QPointF(t.x, t.y), t.r, füllung, glanz);
}

void Stahl(QPainter& p) {
    // Two girders, I-shaped at their ends.
    for (int i = 0; i < 2; ++i) {
        const double y = 9 + i * 11;
        const QColor f = Rgb(120, 136, 156).lighter(100 + i * 10);
        Fläche(p, Vieleck({{4, y}, {22, y}, {28, y - 4}, {10, y - 4}}), f.lighter(125), Umriss, 0.8);
        Fläche(p, Rechteck(4, y, 18, 8), f, Umriss, 0.8);
        Fläche(p, Vieleck({{22, y}, {28, y - 4}, {28, y + 4}, {22, y + 8}}), f.darker(125), Umriss, 0.8);
        p.setPen(Stift(Rgb(230, 236, 244), 0.8));
        p.drawLine(QPointF(5, y + 2), QPointF(21, y + 2));
    }
}

void Eisenwaren(QPainter& p) {
    // A hammer over a horseshoe.
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Umriss, 5.4));
    p.drawArc(QRectF(9, 12, 15, 17), 200 * 16, 320 * 16);
    p.setPen(Stift(Rgb(130, 134, 144), 3.6));
    p.drawArc(QRectF(9, 12, 15, 17), 200 * 16, 320 * 16);
    p.setPen(Stift(Rgb(70, 50, 30), 4));
    p.drawLine(QPointF(7, 27), QPointF(22, 8));
    p.setPen(Stift(Rgb(150, 104, 60), 2.4));
    p.drawLine(QPointF(7, 27), QPointF(22, 8));
    QPainterPath kopf = Vieleck({{15, 5}, {20, 1.5}, {30, 10}, {25, 13.5}});
    Fläche(p, kopf, Rgb(110, 114, 124), Umriss, 1);
}

void Waffen(QPainter& p) {
    // A musket and a sabre crossed.
    QPainterPath klinge;
    klinge.moveTo(7, 28);
    klinge.cubicTo(12, 18, 20, 9, 29, 3);
    klinge.cubicTo(22, 11, 15, 20, 9.5, 29.5);
    klinge.closeSubpath();
    Fläche(p, klinge, Rgb(214, 218, 228), Umriss, 0.9);
    p.setPen(Stift(Rgb(200, 160, 50), 2.4));
    p.drawLine(QPointF(4, 25), QPointF(11, 31));
    p.setPen(Stift(Rgb(90, 60, 30), 2.6));
    p.drawLine(QPointF(7.5, 28.5), QPointF(4, 31));
    // The musket: a dark barrel and a broad wooden stock.
    p.setPen(Stift(Umriss, 3.2));
    p.drawLine(QPointF(4, 4), QPointF(20, 20));
    p.setPen(Stift(Rgb(80, 84, 94), 1.8));
    p.drawLine(QPointF(4, 4), QPointF(20, 20));
    Fläche(p, Vieleck({{17, 16}, {21, 14.5}, {30, 25}, {28, 30}, {24, 27}, {15, 19}}), Rgb(136, 84, 40),
           Umriss, 1);
}

void Getreide(QPainter& p) {
    p.setPen(Stift(Rgb(170, 130, 40), 1.1));
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(16 + i * 1.0, 30), QPointF(16 + i * 2.8, 9));
    for (int i = -3; i <= 3; ++i) {
        const QPointF spitze(16 + i * 2.8, 9);
        for (int k = 0; k < 3; ++k)
            Ellipse(p, spitze + QPointF(i * 0.3, -k * 2.2), 1.5, 2.2, Rgb(236, 196, 80), Rgb(150, 110, 30),
                    0.5);
    }
    Fläche(p, Rechteck(11, 20, 10, 3.5, 1), Rgb(190, 60, 40), Umriss, 0.8);
}

void Obst(QPainter& p) {
    QPainterPath birne;
    birne.moveTo(23, 6);
    birne.cubicTo(27, 6, 26, 12, 28, 17);
    birne.cubicTo(31, 24, 26, 29, 22, 29);
    birne.cubicTo(16, 29, 14, 23, 17, 17);
    birne.cubicTo(19, 12, 19, 6, 23, 6);
    Fläche(p, birne, Rgb(196, 204, 70), Umriss, 1);
    Ellipse(p, QPointF(13, 20), 9, 8.5, Rgb(214, 40, 36), Umriss, 1.1);
    Ellipse(p, QPointF(10, 17), 2.4, 1.6, Rgb(250, 160, 150), Qt::transparent, 0);
    p.setPen(Stift(Rgb(90, 60, 30), 1.3));
    p.drawLine(QPointF(13, 12), QPointF(14, 7));
    Fläche(p, Vieleck({{14, 9}, {19, 6}, {21, 8}, {16, 10}}), Rgb(70, 140, 50), Rgb(30, 80, 20), 0.6);
}

void Fisch(QPainter& p) {
    QPainterPath körper;
    körper.moveTo(3, 16);
    körper.cubicTo(8, 7, 19, 7, 24, 15);
    körper.lineTo(30, 9);
    körper.lineTo(29, 23);
    körper.lineTo(24, 17);
    körper.cubicTo(19, 25, 8, 25, 3, 16);
    QLinearGradient verlauf(0, 8, 0, 24);
    verlauf.setColorAt(0, Rgb(70, 100, 140));
    verlauf.setColorAt(1, Rgb(200, 214, 226));
    p.setBrush(verlauf);
    p.setPen(Stift(Umriss, 1));
    p.drawPath(körper);
    Ellipse(p, QPointF(8, 14.5), 1.4, 1.4, Rgb(20, 20, 20), Qt::transparent, 0);
    p.setPen(Stift(Rgb(60, 80, 110), 0.8));
    p.drawArc(QRectF(9, 10, 6, 11), -60 * 16, 120 * 16);
}

void Fleisch(QPainter& p) {
    // A ham: a broad joint narrowing to its bone, with a rim of fat.
    QPainterPath keule;
    keule.moveTo(22, 19);
    keule.cubicTo(19, 27, 5, 30, 2.5, 20);
    keule.cubicTo(0.5, 11, 8, 3, 15, 4.5);
    keule.cubicTo(21, 6, 25, 13, 22, 19);
    keule.closeSubpath();
    Fläche(p, keule, Rgb(246, 214, 196), Umriss, 1.1);
    QTransform innen;
    innen.translate(12.5, 16);
    innen.scale(0.78, 0.78);
    innen.translate(-12.5, -16);
    Fläche(p, innen.map(keule), Rgb(196, 62, 58), Qt::transparent, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Rgb(236, 150, 140), 1));
    p.drawArc(QRectF(6, 9, 10, 10), 100 * 16, 120 * 16);
    p.setPen(Stift(Umriss, 5));
    p.drawLine(QPointF(21, 17), QPointF(27, 25));
    p.setPen(Stift(Rgb(246, 240, 226), 3.4));
    p.drawLine(QPointF(21, 17), QPointF(27, 25));
    for (const QPointF k : {QPointF(28.5, 24), QPointF(26, 27.5)})
        Ellipse(p, k, 2.4, 2.4, Rgb(246, 240, 226), Umriss, 0.8);
}

void Nahrungsmittel(QPainter& p) {
    // A tin and a loaf.
    Fläche(p, Rechteck(15, 9, 13, 19, 1.5), Rgb(176, 182, 190), Umriss, 1);
    Fläche(p, Rechteck(15, 13, 13, 10), Rgb(200, 50, 40), Umriss, 0.8);
    Ellipse(p, QPointF(21.5, 9), 6.5, 2, Rgb(214, 218, 224), Umriss, 0.8);
    p.setPen(Stift(Rgb(250, 240, 200), 1));
    p.drawLine(QPointF(18, 18), QPointF(25, 18));
    QPainterPath brot;
    brot.moveTo(2, 26);
    brot.cubicTo(2, 14, 18, 14, 18, 26);
    brot.closeSubpath();
    Fläche(p, brot, Rgb(204, 144, 70), Umriss, 1);
    p.setPen(Stift(Rgb(150, 96, 40), 1));
    for (double x = 6; x < 16; x += 3.5) p.drawLine(QPointF(x, 22), QPointF(x + 2, 18));
}

void Pferde(QPainter& p) {
    QPainterPath kopf = Vieleck({{8, 30},
                                 {9, 18},
                                 {12, 9},
                                 {15, 4},
                                 {17, 8},
                                 {21, 7},
                                 {28, 17},
                                 {29, 21},
                                 {26, 23},
                                 {20, 19},
                                 {18, 30}});
    Fläche(p, kopf, Rgb(140, 86, 44), Umriss, 1.1);
    Fläche(p, Vieleck({{15, 4}, {12, 9}, {9, 18}, {8, 30}, {5, 28}, {6, 16}, {10, 7}}), Rgb(60, 36, 20),
           Umriss, 0.8);
    Ellipse(p, QPointF(20, 12), 1.3, 1.1, Rgb(20, 14, 10), Qt::transparent, 0);
    Ellipse(p, QPointF(27, 19.5), 0.9, 0.8, Rgb(20, 14, 10), Qt::transparent, 0);
    Fläche(p, Vieleck({{15, 4}, {16, 0.5}, {18, 5}}), Rgb(140, 86, 44), Umriss, 0.8);
}

void Waggon(QPainter& p) {
    p.setPen(Stift(Rgb(60, 60, 66), 1.4));
    p.drawLine(QPointF(1, 27.5), QPointF(31, 27.5));
    Fläche(p, Rechteck(3, 8, 26, 14, 1), Rgb(150, 60, 40), Umriss, 1.1);
    p.setPen(Stift(Rgb(110, 40, 26), 0.8));
    for (double x = 8; x < 29; x += 5) p.drawLine(QPointF(x, 9), QPointF(x, 21));
    Fläche(p, Rechteck(2, 6, 28, 2.5), Rgb(90, 90, 96), Umriss, 0.8);
    Fläche(p, Rechteck(3, 21.5, 26, 2), Rgb(50, 50, 54), Umriss, 0.6);
    for (double x : {9.0, 23.0}) {
        Ellipse(p, QPointF(x, 25), 3.3, 3.3, Rgb(70, 70, 76), Umriss, 1);
        Ellipse(p, QPointF(x, 25), 1, 1, Rgb(190, 190, 196), Qt::transparent, 0);
    }
}

void Barren(QPainter& p, QPointF o) {
    const QColor gold = Rgb(240, 196, 50);
    Fläche(p, Vieleck({o, o + QPointF(14, 0), o + QPointF(12, -4), o + QPointF(2, -4)}), gold.lighter(120),
           Umriss, 0.8);
    Fläche(p, Vieleck({o, o + QPointF(14, 0), o + QPointF(15, 5), o + QPointF(-1, 5)}), gold, Umriss, 0.8);
    p.setPen(Stift(Rgb(255, 250, 220), 0.8));
    p.drawLine(o + QPointF(3, -2.5), o + QPointF(10, -2.5));
}

void Gold(QPainter& p) {
    Barren(p, QPointF(2, 23));
    Barren(p, QPointF(16, 23));
    Barren(p, QPointF(9, 14));
    p.setPen(Stift(Rgb(255, 255, 255), 1.1));
    p.drawLine(QPointF(25, 5), QPointF(25, 11));
    p.drawLine(QPointF(22, 8), QPointF(28, 8));
}

} // namespace

bool WarenSymbol(QPainter& p, int id) {
    static constexpr struct {
        int id;
        void (*malen)(QPainter&);
    } waren[] = {
        {105, Baumwolle},
        {106, Wolle},
        {107, Stoff},
        {108, Bekleidung},
        {109, Holz},
        {110, Bauholz},
        {111, Papier},
        {112, Möbel},
        {113, [](QPainter& p) { Haufen(p, Rgb(36, 36, 40), Rgb(150, 150, 166)); }},
        {114, [](QPainter& p) { Haufen(p, Rgb(150, 82, 58), Rgb(196, 200, 210)); }},
        {115, Stahl},
        {116, Eisenwaren},
        {117, Waffen},
        {118, Getreide},
        {119, Obst},
        {120, Fisch},
        {121, Fleisch},
        {122, Nahrungsmittel},
        {125, Pferde},
        {126, Waggon},
        {132, Gold},
    };
    for (const auto& w : waren)
        if (w.id == id) {
            w.malen(p);
            return true;
        }
    return false;
}
