// The ground of each field kind. Grass and water are one texture each for all kinds, repeating
// every tile, so that water meets water and grass meets grass without a seam. Coasts draw their
// shore 20 px from the water side: straight along the named edge, a quarter circle round a corner
// for the curves (radius 44 round the land corner for the outer ones, 20 round the water corner
// for the inner ones), so every shore meets its neighbour's at the same point of the edge.

#include "KachelMotive.h"
#include "Kacheln.h"
#include "Malen.h"
#include "state/Feldwert.h"

namespace {

constexpr int K = Kachelgröße;
constexpr double Ufer = 20; // width of the water strip

QImage Boden(QColor farbe, int körnung, int zelle, uint32_t saat) {
    QImage bild = GefülltesBild(K, K, farbe);
    Körnung(bild, körnung, zelle, saat);
    return bild;
}

// Little tufts in a darker and a lighter tone, scattered the same way on every tile.
void Grashalme(QPainter& p, QColor dunkel, QColor hell, int anzahl, uint32_t saat) {
    Umlaufend(p, K, [&] {
        for (int i = 0; i < anzahl; ++i) {
            const double x = Streuwert(i, 1, saat) * K, y = Streuwert(i, 2, saat) * K;
            p.setPen(Stift(i % 3 == 0 ? hell : dunkel, 1.0));
            p.drawLine(QPointF(x, y), QPointF(x - 1.5, y - 3));
            p.drawLine(QPointF(x + 1, y), QPointF(x + 1.5, y - 3.5));
        }
    });
}

QImage Grasbild(QColor farbe = Rgb(98, 154, 64)) {
    QImage bild = Boden(farbe, 10, 16, 11);
    QPainter p(&bild);
    Glätten(p);
    Grashalme(p, farbe.darker(125), farbe.lighter(125), 26, 5);
    return bild;
}

QImage Wasserbild() {
    QImage bild = Boden(Rgb(46, 98, 172), 9, 32, 21);
    QPainter p(&bild);
    Glätten(p);
    Umlaufend(p, K, [&] {
        for (int i = 0; i < 9; ++i) {
            const double x = Streuwert(i, 3, 21) * K, y = Streuwert(i, 4, 21) * K;
            p.setPen(Stift(Rgb(150, 190, 235, 150), 1.1));
            p.drawArc(QRectF(x - 4, y - 2, 8, 5), 30 * 16, 120 * 16);
        }
    });
    return bild;
}

struct Küste {
    QPainterPath land;  // the land part of the tile
    QPainterPath linie; // the shore line, longer than the tile so its ends are cut off
};

Küste GeradeKüste(Kante wasser) {
    Küste k;
    switch (wasser) {
    case Kante::Oben:
        k.land.addRect(QRectF(0, Ufer, K, K - Ufer));
        k.linie.moveTo(-4, Ufer), k.linie.lineTo(K + 4, Ufer);
        break;
    case Kante::Unten:
        k.land.addRect(QRectF(0, 0, K, K - Ufer));
        k.linie.moveTo(-4, K - Ufer), k.linie.lineTo(K + 4, K - Ufer);
        break;
    case Kante::Rechts:
        k.land.addRect(QRectF(0, 0, K - Ufer, K));
        k.linie.moveTo(K - Ufer, -4), k.linie.lineTo(K - Ufer, K + 4);
        break;
    case Kante::Links:
        k.land.addRect(QRectF(Ufer, 0, K - Ufer, K));
        k.linie.moveTo(Ufer, -4), k.linie.lineTo(Ufer, K + 4);
        break;
    }
    return k;
}

// A shore round a corner: inside the circle is land (outer curve) or water (inner curve).
Küste Kurvenküste(QPointF ecke, bool außen) {
    const double r = außen ? K - Ufer : Ufer;
    QPainterPath kreis;
    kreis.addEllipse(ecke, r, r);
    QPainterPath kachel;
    kachel.addRect(QRectF(0, 0, K, K));
    Küste k;
    k.land = außen ? kachel.intersected(kreis) : kachel.subtracted(kreis);
    k.linie.addEllipse(ecke, r, r);
    return k;
}

Küste KüsteDerArt(int art) {
    using namespace Feldart;
    const QPointF ol(0, 0), or_(K, 0), ul(0, K), ur(K, K);
    switch (art) {
    case KüsteOben:
    case HafenOben:
        return GeradeKüste(Kante::Oben);
    case KüsteUnten:
    case HafenUnten:
        return GeradeKüste(Kante::Unten);
    case KüsteRechts:
    case HafenRechts:
        return GeradeKüste(Kante::Rechts);
    case KüsteLinks:
    case HafenLinks:
        return GeradeKüste(Kante::Links);
    case KüstenkurveAor: // water top and right: land round the bottom-left corner
        return Kurvenküste(ul, true);
    case KüstenkurveAur:
        return Kurvenküste(ol, true);
    case KüstenkurveAul:
        return Kurvenküste(or_, true);
    case KüstenkurveAol:
        return Kurvenküste(ur, true);
    case KüstenkurveIul: // water in the bottom-left corner
        return Kurvenküste(ul, false);
    case KüstenkurveIol:
        return Kurvenküste(ol, false);
    case KüstenkurveIor:
        return Kurvenküste(or_, false);
    default:
        return Kurvenküste(ur, false);
    }
}

QImage Küstenbild(int art) {
    const Küste k = KüsteDerArt(art);
    QImage bild = Wasserbild();
    QPainter p(&bild);
    Glätten(p);
    QPainterPath kachel;
    kachel.addRect(QRectF(0, 0, K, K));
    const QPainterPath wasser = kachel.subtracted(k.land);
    p.setBrush(Qt::NoBrush);
    p.setClipPath(wasser);
    p.setPen(Stift(Rgb(110, 165, 205, 150), 14));
    p.drawPath(k.linie);
    p.setPen(Stift(Rgb(240, 248, 255, 190), 4));
    p.drawPath(k.linie);
    p.setClipPath(k.land);
    p.drawImage(0, 0, Grasbild());
    p.setPen(Stift(Rgb(226, 208, 148), 10));
    p.drawPath(k.linie);
    p.setPen(Stift(Rgb(196, 176, 118), 1.2));
    p.drawPath(k.linie);
    p.setClipping(false);
    if (art >= Feldart::HafenOben && art <= Feldart::HafenLinks) {
        // The pier is drawn for a harbour at the top and turned to its side.
        static constexpr double drehung[] = {0, 180, 90, -90};
        p.translate(K / 2.0, K / 2.0);
        p.rotate(drehung[art - Feldart::HafenOben]);
        p.translate(-K / 2.0, -K / 2.0);
        Anleger(p);
    }
    return bild;
}

QImage MitMotiv(QImage grund, void (*motiv)(QPainter&)) {
    QPainter p(&grund);
    Glätten(p);
    motiv(p);
    return grund;
}

QImage Berg(int art, bool gebirge) {
    QImage bild = gebirge ? Boden(Rgb(138, 128, 110), 14, 16, 31) : Grasbild();
    QPainter p(&bild);
    Glätten(p);
    if (gebirge)
        Berggipfel(p);
    else
        Hügelkuppen(p, Rgb(138, 186, 84), Rgb(66, 118, 44));
    const int vorkommen = (art - Feldart::Hügel) % 4; // none, coal, iron, gold
    if (vorkommen > 0) Lagerstätte(p, static_cast<Vorkommen>(vorkommen - 1), QPointF(15, 51));
    return bild;
}

QImage Ödland(int art) {
    using Feldart::SumpfÖl, Feldart::TundraÖl, Feldart::WüsteÖl;
    QImage bild;
    if (art == Feldart::Tundra || art == TundraÖl) {
        bild = Boden(Rgb(160, 170, 146), 10, 16, 41);
        QPainter p(&bild);
        Glätten(p);
        Grashalme(p, Rgb(112, 128, 100), Rgb(196, 200, 186), 18, 43);
        Schneeflecken(p);
    } else if (art == Feldart::Wüste || art == WüsteÖl) {
        bild = Boden(Rgb(228, 202, 134), 8, 32, 51);
        QPainter p(&bild);
        Glätten(p);
        Dünen(p);
    } else {
        bild = Boden(Rgb(88, 102, 62), 12, 16, 61);
        QPainter p(&bild);
        Glätten(p);
        Sumpflöcher(p);
    }
    if (art == TundraÖl || art == WüsteÖl || art == SumpfÖl) {
        QPainter p(&bild);
        Glätten(p);
        Bohrturm(p, QPointF(46, 34));
    }
    return bild;
}

void Grasland(QPainter& p) {
    Umlaufend(p, K, [&] {
        for (int i = 0; i < 14; ++i) {
            const QPointF ort(Streuwert(i, 5, 71) * K, Streuwert(i, 6, 71) * K);
            Ellipse(p, ort, 1.1, 1.1, i % 2 ? Rgb(250, 240, 120) : Rgb(250, 250, 250), Qt::transparent, 0);
        }
    });
    Kuh(p, QPointF(18, 18), true);
    Kuh(p, QPointF(46, 42), false);
    Kuh(p, QPointF(20, 50), true);
}

void Pferdekoppel(QPainter& p) {
    Koppel(p);
    Pferd(p, QPointF(22, 24), true, Rgb(128, 78, 40));
    Pferd(p, QPointF(42, 44), false, Rgb(84, 52, 30));
}

void Hügelland(QPainter& p) {
    Hügelkuppen(p, Rgb(150, 200, 96), Rgb(92, 150, 58));
    Schaf(p, QPointF(16, 24));
    Schaf(p, QPointF(44, 18));
    Schaf(p, QPointF(30, 44));
    Schaf(p, QPointF(50, 52));
}

} // namespace

QImage Gelände(int art) {
    namespace A = Feldart;
    if (art == A::Land) return Grasbild();
    if (art == A::Wasser) return Wasserbild();
    if (art >= A::KüsteOben && art <= A::HafenLinks) return Küstenbild(art);
    if (art >= A::Hügel && art <= A::GebirgeGold) return Berg(art, art >= A::Gebirge);
    if (art >= A::Tundra && art <= A::SumpfÖl) return Ödland(art);
    switch (art) {
    case A::Stadt:
        return MitMotiv(Boden(Rgb(170, 162, 150), 8, 8, 81), [](QPainter& p) { Häuser(p, false); });
    case A::Unterholz:
        return MitMotiv(Grasbild(), Büsche);
    case A::Wald:
        return MitMotiv(Boden(Rgb(58, 96, 44), 10, 8, 91), Waldbäume);
    case A::Getreideanbau:
        return MitMotiv(Boden(Rgb(220, 186, 88), 8, 16, 101), Ährenreihen);
    case A::Obstanbau:
        return MitMotiv(Grasbild(), Obstbäume);
    case A::OffenesGrasland:
        return MitMotiv(Grasbild(Rgb(122, 172, 72)), Grasland);
    case A::Pferdezucht:
        return MitMotiv(Grasbild(), Pferdekoppel);
    case A::FruchtbaresHügelland:
        return MitMotiv(Grasbild(Rgb(108, 168, 70)), Hügelland);
    case A::Baumwollplantage:
        return MitMotiv(Boden(Rgb(150, 112, 78), 10, 8, 111), Baumwollreihen);
    case A::Hauptstadt:
        return MitMotiv(Boden(Rgb(176, 168, 156), 8, 8, 121), [](QPainter& p) { Häuser(p, true); });
    }
    return Grasbild();
}

QImage Vordergrund(int art) {
    if (art != Feldart::Hauptstadt) return {};
    QImage bild = LeeresBild(K, K);
    QPainter p(&bild);
    Glätten(p);
    Palast(p);
    return bild;
}
