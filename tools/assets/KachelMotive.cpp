#include "KachelMotive.h"

#include "Kacheln.h"
#include "Malen.h"

#include <cmath>

namespace {

constexpr int K = Kachelgröße;

// A rounded hill standing on its foot line.
QPainterPath Kuppe(double mitte, double fuß, double halbeBreite, double höhe) {
    QPainterPath f;
    f.moveTo(mitte - halbeBreite, fuß);
    f.cubicTo(mitte - halbeBreite * 0.7, fuß - höhe * 1.3, mitte + halbeBreite * 0.7, fuß - höhe * 1.3,
              mitte + halbeBreite, fuß);
    f.closeSubpath();
    return f;
}

void Baumkrone(QPainter& p, QPointF ort, double r, QColor farbe) {
    Ellipse(p, ort + QPointF(1.5, 2), r, r * 0.8, Rgb(0, 0, 0, 50), Qt::transparent, 0);
    Ellipse(p, ort, r, r, farbe, farbe.darker(150), 0.8);
    Ellipse(p, ort + QPointF(-r * 0.3, -r * 0.35), r * 0.45, r * 0.4, farbe.lighter(130), Qt::transparent, 0);
}

void Tanne(QPainter& p, QPointF fuß, double h, QColor farbe) {
    p.setPen(Stift(Rgb(80, 50, 30), 1.2));
    p.drawLine(fuß, fuß - QPointF(0, 3));
    for (int stufe = 0; stufe < 3; ++stufe) {
        const double unten = fuß.y() - 2 - stufe * h * 0.25, breite = h * (0.42 - stufe * 0.1);
        Fläche(p,
               Vieleck({{fuß.x() - breite, unten}, {fuß.x(), unten - h * 0.45}, {fuß.x() + breite, unten}}),
               farbe.lighter(100 + stufe * 10), farbe.darker(160), 0.7);
    }
}

// A house seen slightly from above: wall, door, roof.
void Haus(QPainter& p, QPointF fuß, double breite, QColor dach) {
    const double wand = breite * 0.55;
    const QRectF mauer(fuß.x() - breite / 2, fuß.y() - wand, breite, wand);
    Ellipse(p, QPointF(fuß.x() + 2, fuß.y()), breite * 0.55, 1.6, Rgb(0, 0, 0, 60), Qt::transparent, 0);
    QPainterPath w;
    w.addRect(mauer);
    Fläche(p, w, Rgb(232, 218, 186), Rgb(120, 100, 80), 0.7);
    p.fillRect(QRectF(fuß.x() - 1, fuß.y() - wand * 0.6, 2, wand * 0.6), Rgb(100, 64, 40));
    p.fillRect(QRectF(mauer.left() + 1.5, mauer.top() + 1.5, 2, 2), Rgb(90, 120, 160));
    p.fillRect(QRectF(mauer.right() - 3.5, mauer.top() + 1.5, 2, 2), Rgb(90, 120, 160));
    Fläche(p,
           Vieleck({{mauer.left() - 1.5, mauer.top()},
                    {mauer.left() + breite * 0.2, mauer.top() - breite * 0.45},
                    {mauer.right() - breite * 0.2, mauer.top() - breite * 0.45},
                    {mauer.right() + 1.5, mauer.top()}}),
           dach, dach.darker(150), 0.8);
}

QColor Dachfarbe(int i) {
    static const QColor farben[] = {Rgb(178, 58, 44), Rgb(150, 84, 52), Rgb(120, 60, 50), Rgb(190, 96, 60)};
    return farben[i % 4];
}

} // namespace

void Hügelkuppen(QPainter& p, QColor hell, QColor dunkel) {
    struct Kuppenmaß {
        double mitte, fuß, breite, höhe;
    } kuppen[] = {{18, 30, 16, 15}, {45, 26, 17, 17}, {36, 52, 20, 14}, {10, 58, 11, 9}};
    for (const auto& k : kuppen) {
        const QPainterPath f = Kuppe(k.mitte, k.fuß, k.breite, k.höhe);
        QLinearGradient verlauf(k.mitte - k.breite * 0.6, k.fuß - k.höhe, k.mitte + k.breite * 0.5, k.fuß);
        verlauf.setColorAt(0, hell);
        verlauf.setColorAt(1, dunkel);
        p.setBrush(verlauf);
        p.setPen(Stift(dunkel.darker(130), 1));
        p.drawPath(f);
    }
}

void Berggipfel(QPainter& p) {
    struct Gipfel {
        QPointF links, spitze, rechts;
    } gipfel[] = {
        {{26, 40}, {46, 8}, {63, 40}}, {{2, 56}, {24, 12}, {46, 56}}, {{34, 60}, {50, 30}, {64, 60}}};
    for (const auto& g : gipfel) {
        const QPointF grat(g.spitze.x() + 4, g.links.y());
        Fläche(p, Vieleck({g.links, g.spitze, grat}), Rgb(176, 166, 150), Qt::transparent, 0);
        Fläche(p, Vieleck({grat, g.spitze, g.rechts}), Rgb(104, 94, 84), Qt::transparent, 0);
        // Snow down to a third of the height, with a ragged lower edge.
        const double t = 0.33;
        const QPointF l = g.spitze + (g.links - g.spitze) * t, r = g.spitze + (g.rechts - g.spitze) * t;
        const QPointF m = g.spitze + (grat - g.spitze) * (t * 0.8);
        Fläche(p, Vieleck({g.spitze, l, (l + m) / 2 + QPointF(0, -2), m, (m + r) / 2 + QPointF(0, -3), r}),
               Rgb(246, 246, 250), Rgb(200, 200, 210), 0.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(Stift(Rgb(66, 58, 52), 1.1));
        p.drawPath(Vieleck({g.links, g.spitze, g.rechts}));
    }
}

void Lagerstätte(QPainter& p, Vorkommen v, QPointF ort) {
    QColor füllung, umriss, glanz;
    switch (v) {
    case Vorkommen::Kohle:
        füllung = Rgb(34, 34, 38), umriss = Rgb(0, 0, 0), glanz = Rgb(150, 150, 165);
        break;
    case Vorkommen::Eisen:
        füllung = Rgb(160, 78, 50), umriss = Rgb(70, 30, 20), glanz = Rgb(200, 200, 215);
        break;
    case Vorkommen::Gold:
        füllung = Rgb(246, 204, 52), umriss = Rgb(140, 96, 10), glanz = Rgb(255, 255, 235);
        break;
    }
    // A dug-out patch of earth with three lumps on it.
    Ellipse(p, ort + QPointF(0, 2), 12, 6.5, Rgb(110, 84, 56), Rgb(70, 52, 34), 0.8);
    const QPointF klumpen[] = {{-5, 1}, {4, 2}, {-0.5, -3}};
    for (const auto& k : klumpen) {
        const QPointF m = ort + k;
        Fläche(p,
               Vieleck({m + QPointF(-4, 1), m + QPointF(-2, -3), m + QPointF(2, -3.5), m + QPointF(4.5, 0),
                        m + QPointF(2, 3), m + QPointF(-2.5, 3)}),
               füllung, umriss, 1);
        Ellipse(p, m + QPointF(-0.8, -1.2), 1.1, 0.8, glanz, Qt::transparent, 0);
    }
    if (v == Vorkommen::Gold) {
        p.setPen(Stift(Rgb(255, 255, 255), 1));
        const QPointF s = ort + QPointF(7, -7);
        p.drawLine(s - QPointF(2.5, 0), s + QPointF(2.5, 0));
        p.drawLine(s - QPointF(0, 2.5), s + QPointF(0, 2.5));
    }
}

void Bohrturm(QPainter& p, QPointF fuß) {
    const double h = 28, b = 8;
    const QPointF spitze = fuß - QPointF(0, h);
    Ellipse(p, fuß + QPointF(7, 1), 6, 2.4, Rgb(20, 18, 18), Rgb(0, 0, 0), 0.6);
    p.setPen(Stift(Rgb(36, 32, 32), 1.5));
    const QPointF l = fuß - QPointF(b, 0), r = fuß + QPointF(b, 0);
    p.drawLine(l, spitze - QPointF(1.5, 0));
    p.drawLine(r, spitze + QPointF(1.5, 0));
    p.setPen(Stift(Rgb(36, 32, 32), 0.9));
    for (int i = 0; i < 3; ++i) {
        const double t0 = i / 3.5, t1 = (i + 1) / 3.5;
        const QPointF a0 = l + (spitze - QPointF(1.5, 0) - l) * t0,
                      b0 = r + (spitze + QPointF(1.5, 0) - r) * t0;
        const QPointF a1 = l + (spitze - QPointF(1.5, 0) - l) * t1,
                      b1 = r + (spitze + QPointF(1.5, 0) - r) * t1;
        p.drawLine(a0, b1);
        p.drawLine(b0, a1);
        p.drawLine(a1, b1);
    }
    p.fillRect(QRectF(spitze.x() - 3, spitze.y() - 2, 6, 2.5), Rgb(36, 32, 32));
    p.fillRect(QRectF(fuß.x() - b - 1, fuß.y() - 1, 2 * b + 2, 2), Rgb(60, 50, 44));
}

void Schneeflecken(QPainter& p) {
    const QPointF orte[] = {{12, 14}, {50, 52}, {14, 46}, {40, 12}};
    for (int i = 0; i < 4; ++i)
        Ellipse(p, orte[i], 6 - i, 2.5, Rgb(245, 248, 252, 220), Rgb(210, 218, 226), 0.5);
    for (int i = 0; i < 6; ++i)
        Ellipse(p, QPointF(Streuwert(i, 7, 45) * 56 + 4, Streuwert(i, 8, 45) * 56 + 4), 1.4, 1.1,
                Rgb(120, 116, 108), Qt::transparent, 0);
}

void Dünen(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const double y = 12 + i * 15, x = (i % 2) * 18 + 4;
        QPainterPath d;
        d.moveTo(x, y + 4);
        d.cubicTo(x + 8, y - 4, x + 18, y - 4, x + 30, y + 3);
        p.setPen(Stift(Rgb(246, 226, 168), 1.6));
        p.drawPath(d.translated(0, -1.2));
        p.setPen(Stift(Rgb(188, 156, 90), 1.6));
        p.drawPath(d);
    }
}

void Sumpflöcher(QPainter& p) {
    const QPointF löcher[] = {{18, 16}, {46, 24}, {22, 46}, {50, 52}};
    for (int i = 0; i < 4; ++i) {
        Ellipse(p, löcher[i], 9 - i % 2 * 2, 4.5, Rgb(52, 84, 82), Rgb(124, 138, 92), 1.2);
        Ellipse(p, löcher[i] + QPointF(-2, -1), 3, 1, Rgb(110, 150, 150, 160), Qt::transparent, 0);
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF fuß(Streuwert(i, 9, 63) * 56 + 4, Streuwert(i, 10, 63) * 56 + 6);
        p.setPen(Stift(Rgb(60, 86, 38), 1));
        p.drawLine(fuß, fuß + QPointF(-1, -6));
        p.drawLine(fuß, fuß + QPointF(1.5, -5));
        Ellipse(p, fuß + QPointF(-1, -6.5), 0.9, 1.8, Rgb(110, 70, 40), Qt::transparent, 0);
    }
}

// A town: streets and houses; round the centre only for the capital, whose palace stands there.
void Häuser(QPainter& p, bool umDieMitte) {
    p.setPen(Stift(Rgb(206, 200, 190), 5, Qt::FlatCap));
    p.drawLine(QPointF(0, 34), QPointF(K, 34));
    p.drawLine(QPointF(30, 0), QPointF(30, K));
    struct Platz {
        double x, y, breite;
    } plätze[] = {{10, 14, 13}, {50, 13, 12}, {12, 30, 11}, {50, 30, 13}, {12, 58, 13},
                  {48, 57, 12}, {30, 14, 11}, {32, 28, 12}, {30, 58, 11}, {22, 46, 10}};
    int i = 0;
    for (const auto& h : plätze) {
        const bool mitte = std::abs(h.x - 32) < 12 && h.y > 20 && h.y < 50;
        if (umDieMitte && mitte) continue;
        Haus(p, QPointF(h.x, h.y), h.breite, Dachfarbe(i++));
    }
    Baumkrone(p, QPointF(42, 45), 4, Rgb(70, 130, 50));
}

void Palast(QPainter& p) {
    // Forecourt, colonnade, dome and flag: the capital's emblem, over the rails' crossing.
    QPainterPath hof;
    hof.addRoundedRect(QRectF(17, 30, 30, 17), 2, 2);
    Fläche(p, hof, Rgb(214, 206, 190), Rgb(120, 110, 96), 0.8);
    QPainterPath bau;
    bau.addRect(QRectF(19, 28, 26, 14));
    Fläche(p, bau, Rgb(246, 242, 232), Rgb(90, 80, 70), 1);
    p.setPen(Stift(Rgb(150, 140, 128), 1.1, Qt::FlatCap));
    for (double x = 22; x < 44; x += 3.5) p.drawLine(QPointF(x, 30), QPointF(x, 41));
    Fläche(p, Vieleck({{17.5, 28.5}, {32, 22}, {46.5, 28.5}}), Rgb(236, 230, 216), Rgb(90, 80, 70), 1);
    QPainterPath kuppel;
    kuppel.moveTo(25, 23.5);
    kuppel.cubicTo(25, 13, 39, 13, 39, 23.5);
    kuppel.closeSubpath();
    Fläche(p, kuppel, Rgb(84, 150, 132), Rgb(40, 84, 72), 1);
    Ellipse(p, QPointF(32, 15), 1.6, 1.6, Rgb(250, 210, 60), Rgb(150, 110, 20), 0.6);
    p.setPen(Stift(Rgb(60, 50, 40), 1));
    p.drawLine(QPointF(32, 15), QPointF(32, 5));
    Fläche(p, Vieleck({{32, 5}, {41, 7.5}, {32, 10}}), Rgb(214, 30, 30), Rgb(120, 10, 10), 0.6);
    p.fillRect(QRectF(30.5, 36, 3, 6), Rgb(110, 70, 40));
}

void Büsche(QPainter& p) {
    // One bush in each cell of a 3 x 3 grid, shifted a little, so they spread over the field.
    Umlaufend(p, K, [&] {
        for (int i = 0; i < 9; ++i) {
            const QPointF m((i % 3) * 21.3 + 6 + Streuwert(i, 11, 201) * 10,
                            (i / 3) * 21.3 + 6 + Streuwert(i, 12, 201) * 10);
            const QColor grün = i % 2 ? Rgb(56, 110, 42) : Rgb(74, 126, 46);
            for (const QPointF d : {QPointF(-3, 1), QPointF(3, 1), QPointF(0, -2)})
                Ellipse(p, m + d, 3.6, 3.2, grün, grün.darker(150), 0.7);
            Ellipse(p, m + QPointF(-1, -3), 1.5, 1.1, grün.lighter(140), Qt::transparent, 0);
        }
    });
}

void Waldbäume(QPainter& p) {
    // Rows from the back to the front; the pattern repeats every tile, so a forest has no seams.
    Umlaufend(p, K, [&] {
        for (int reihe = 0; reihe < 5; ++reihe)
            for (int spalte = 0; spalte < 5; ++spalte) {
                const int i = reihe * 5 + spalte;
                const QPointF m(spalte * 12.8 + (reihe % 2) * 6.4 + Streuwert(i, 13, 303) * 3,
                                reihe * 12.8 + Streuwert(i, 14, 303) * 3);
                if ((i * 7) % 5 == 0)
                    Tanne(p, m + QPointF(0, 7), 16, Rgb(36, 84, 46));
                else
                    Baumkrone(p, m, 6.5, i % 3 ? Rgb(52, 112, 44) : Rgb(80, 130, 44));
            }
    });
}

void Ährenreihen(QPainter& p) {
    for (double y = 3; y < K; y += 6.4) {
        p.setPen(Stift(Rgb(180, 140, 56), 1.4, Qt::FlatCap));
        p.drawLine(QPointF(0, y + 2), QPointF(K, y + 2));
        p.setPen(Stift(Rgb(246, 218, 118), 1.1));
        for (double x = 1.6; x < K; x += 3.2) p.drawLine(QPointF(x, y + 1.5), QPointF(x + 1.2, y - 1.5));
    }
}

void Obstbäume(QPainter& p) {
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s) {
            const QPointF m(10.7 + s * 21.3, 10 + r * 21.3);
            p.setPen(Stift(Rgb(96, 64, 36), 1.6));
            p.drawLine(m + QPointF(0, 3), m + QPointF(0, 8));
            Baumkrone(p, m, 6.5, Rgb(70, 134, 52));
            const QPointF früchte[] = {{-3, 0}, {2.5, -2}, {1, 3}, {-1, -3.5}};
            for (const auto& f : früchte)
                Ellipse(p, m + f, 1.3, 1.3, Rgb(214, 36, 36), Rgb(120, 10, 10), 0.4);
        }
}

void Kuh(QPainter& p, QPointF o, bool nachRechts) {
    const double s = nachRechts ? 1 : -1;
    p.setPen(Stift(Rgb(60, 50, 44), 1.2));
    for (double x : {-4.0, -2.0, 2.5, 4.5}) p.drawLine(o + QPointF(x * s, 2), o + QPointF(x * s, 5.5));
    Ellipse(p, o, 7, 3.8, Rgb(248, 246, 240), Rgb(50, 44, 40), 0.8);
    Ellipse(p, o + QPointF(-2 * s, -1), 2.2, 1.6, Rgb(30, 28, 28), Qt::transparent, 0);
    Ellipse(p, o + QPointF(3 * s, 1), 1.6, 1.2, Rgb(30, 28, 28), Qt::transparent, 0);
    Ellipse(p, o + QPointF(8 * s, -1.5), 2.6, 2, Rgb(240, 236, 228), Rgb(50, 44, 40), 0.8);
    Ellipse(p, o + QPointF(10 * s, -1), 1.1, 0.9, Rgb(230, 170, 160), Qt::transparent, 0);
}

void Koppel(QPainter& p) {
    const QRectF zaun(5, 7, 54, 52);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stift(Rgb(120, 82, 46), 1.2));
    p.drawRect(zaun);
    p.drawRect(zaun.adjusted(0, 2, 0, 2));
    p.setPen(Stift(Rgb(92, 60, 32), 1.8));
    for (double x = zaun.left(); x <= zaun.right() + 0.1; x += zaun.width() / 6) {
        p.drawLine(QPointF(x, zaun.top() - 1), QPointF(x, zaun.top() + 4));
        p.drawLine(QPointF(x, zaun.bottom() - 1), QPointF(x, zaun.bottom() + 4));
    }
    for (double y = zaun.top(); y <= zaun.bottom() + 0.1; y += zaun.height() / 6) {
        p.drawLine(QPointF(zaun.left(), y - 1), QPointF(zaun.left(), y + 4));
        p.drawLine(QPointF(zaun.right(), y - 1), QPointF(zaun.right(), y + 4));
    }
}

void Pferd(QPainter& p, QPointF o, bool nachRechts, QColor fell) {
    const double s = nachRechts ? 1 : -1;
    auto P = [&](double x, double y) { return o + QPointF(x * s, y); };
    p.setPen(Stift(fell.darker(160), 1.3));
    for (double x : {-5.0, -3.5, 3.5, 5.0}) p.drawLine(P(x, 1), P(x + 0.5, 7.5));
    Ellipse(p, o, 7.5, 3.6, fell, fell.darker(170), 0.8);
    Fläche(p, Vieleck({P(5, -2), P(8.5, -8), P(11.5, -7), P(12, -5.5), P(9, -4.5), P(7.5, 1)}), fell,
           fell.darker(170), 0.8);
    p.setPen(Stift(Rgb(40, 26, 16), 1.6));
    p.drawLine(P(5.5, -2.5), P(8.5, -8.5));
    p.drawLine(P(-7.5, -0.5), P(-10, 4));
}

void Schaf(QPainter& p, QPointF o) {
    p.setPen(Stift(Rgb(40, 36, 34), 1));
    for (double x : {-2.5, 2.5}) p.drawLine(o + QPointF(x, 2), o + QPointF(x, 5));
    for (const QPointF d : {QPointF(-2.5, 0), QPointF(2.5, 0), QPointF(0, -1.8), QPointF(0, 1.2)})
        Ellipse(p, o + d, 2.8, 2.4, Rgb(250, 250, 246), Rgb(150, 150, 140), 0.5);
    Ellipse(p, o + QPointF(5.5, -1), 1.7, 1.4, Rgb(36, 32, 30), Qt::transparent, 0);
}

void Baumwollreihen(QPainter& p) {
    Umlaufend(p, K, [&] {
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 8; ++s) {
                const QPointF m(s * 8 + (r % 2) * 4 + 4, r * 16 + 8);
                Ellipse(p, m, 3.8, 3.2, Rgb(70, 118, 52), Rgb(40, 80, 30), 0.6);
                for (const QPointF d : {QPointF(-1.8, -1), QPointF(1.6, -1.4), QPointF(0, 1.3)})
                    Ellipse(p, m + d, 1.3, 1.3, Rgb(252, 252, 250), Rgb(190, 190, 186), 0.3);
            }
    });
}

// A harbour at the top edge: a quay from the centre to the shore, a pier into the water, a boat.
void Anleger(QPainter& p) {
    QPainterPath kai;
    kai.addRect(QRectF(22, 16, 20, 16));
    Fläche(p, kai, Rgb(168, 164, 156), Rgb(100, 96, 90), 0.8);
    QPainterPath steg;
    steg.addRect(QRectF(28, 1, 8, 16));
    Fläche(p, steg, Rgb(156, 110, 64), Rgb(84, 56, 30), 0.9);
    p.setPen(Stift(Rgb(110, 74, 40), 0.8, Qt::FlatCap));
    for (double y = 3.5; y < 16; y += 2.6) p.drawLine(QPointF(28.5, y), QPointF(35.5, y));
    for (const QPointF pfahl : {QPointF(28, 2), QPointF(36, 2), QPointF(28, 9), QPointF(36, 9)})
        Ellipse(p, pfahl, 1.2, 1.2, Rgb(70, 46, 26), Qt::transparent, 0);
    // A boat moored beside the pier, all of it inside the tile.
    Fläche(p, Vieleck({{40, 9}, {53, 9}, {51, 14}, {42, 14}}), Rgb(130, 76, 40), Rgb(70, 40, 20), 0.8);
    p.setPen(Stift(Rgb(70, 50, 30), 0.9));
    p.drawLine(QPointF(46, 9), QPointF(46, 1.5));
    Fläche(p, Vieleck({{46.5, 2}, {46.5, 8}, {52, 8}}), Rgb(250, 248, 236), Rgb(150, 150, 140), 0.5);
    for (const QPointF kiste : {QPointF(24, 19), QPointF(37, 27)}) {
        QPainterPath k;
        k.addRect(QRectF(kiste, QSizeF(3.5, 3.5)));
        Fläche(p, k, Rgb(176, 130, 70), Rgb(90, 60, 30), 0.6);
    }
}
