// The rail pieces of a tile. A straight piece runs from the tile's centre to the midpoint of its
// edge, a curve is a quarter circle of radius 32 round a corner, joining the midpoints of its two
// edges. Both meet the edge square on, so neighbouring tiles' rails line up at the edge.

#include "Kacheln.h"
#include "Malen.h"
#include "state/Feldwert.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Mitte = Kachelgröße / 2.0;
constexpr double Spur = 4.0;     // half the gauge
constexpr double Schwelle = 7.0; // half a sleeper's length
constexpr double Abstand = 6.4;  // sleeper spacing; half of it at each edge
constexpr double Pi = 3.14159265358979323846;

const QColor Bettung = Rgb(128, 118, 102, 215);
const QColor Holz = Rgb(104, 70, 38);
const QColor Stahl = Rgb(52, 52, 60);
const QColor Glanz = Rgb(190, 190, 200);

// One piece: its centre line and the sleepers along it (point and direction across the track).
struct Weg {
    QPainterPath mittellinie;
    std::vector<QPainterPath> schienen;
    std::vector<std::pair<QPointF, QPointF>> schwellen;
};

QPointF Randmitte(Kante k) {
    switch (k) {
    case Kante::Oben:
        return {Mitte, 0};
    case Kante::Unten:
        return {Mitte, Kachelgröße};
    case Kante::Rechts:
        return {Kachelgröße, Mitte};
    case Kante::Links:
        return {0, Mitte};
    }
    return {};
}

Weg Gerade(Kante kante) {
    const QPointF m(Mitte, Mitte), rand = Randmitte(kante);
    const QPointF u = (rand - m) / Mitte; // towards the edge
    const QPointF n(-u.y(), u.x());       // across the track
    Weg w;
    // Past the centre by the gauge, so two pieces meeting there close their corner.
    w.mittellinie.moveTo(m - u * 8);
    w.mittellinie.lineTo(rand + u * 2);
    for (double seite : {-Spur, Spur}) {
        QPainterPath s;
        s.moveTo(m - u * Spur + n * seite);
        s.lineTo(rand + u * 2 + n * seite);
        w.schienen.push_back(s);
    }
    for (double d = Abstand / 2; d < Mitte; d += Abstand) {
        const QPointF ort = rand - u * d;
        w.schwellen.push_back({ort - n * Schwelle, ort + n * Schwelle});
    }
    return w;
}

// The corner a curve goes round and the angle (degrees, counter-clockwise on screen) where its
// quarter circle starts inside the tile.
void Ecke(Gleisstück s, QPointF& ecke, double& anfang) {
    switch (s) {
    case Gleisstück::KurveObenRechts:
        ecke = {Kachelgröße, 0}, anfang = 180;
        break;
    case Gleisstück::KurveObenLinks:
        ecke = {0, 0}, anfang = 270;
        break;
    case Gleisstück::KurveUntenRechts:
        ecke = {Kachelgröße, Kachelgröße}, anfang = 90;
        break;
    default:
        ecke = {0, Kachelgröße}, anfang = 0;
        break;
    }
}

QPainterPath Bogen(QPointF ecke, double radius, double anfang, double winkel) {
    const QRectF kreis(ecke.x() - radius, ecke.y() - radius, 2 * radius, 2 * radius);
    QPainterPath b;
    b.arcMoveTo(kreis, anfang);
    b.arcTo(kreis, anfang, winkel);
    return b;
}

Weg Kurve(Gleisstück s) {
    QPointF ecke;
    double anfang;
    Ecke(s, ecke, anfang);
    const double r = Mitte;
    Weg w;
    w.mittellinie = Bogen(ecke, r, anfang - 6, 102);
    for (double seite : {-Spur, Spur}) w.schienen.push_back(Bogen(ecke, r + seite, anfang - 6, 102));
    const int anzahl = 8; // 8 sleepers on the arc's 50 px keep the straight pieces' spacing
    for (int k = 0; k < anzahl; ++k) {
        const double grad = (anfang + (k + 0.5) * 90.0 / anzahl) * Pi / 180;
        const QPointF richtung(std::cos(grad), -std::sin(grad));
        w.schwellen.push_back({ecke + richtung * (r - Schwelle), ecke + richtung * (r + Schwelle)});
    }
    return w;
}

// A buffer stop where a lone straight piece ends in the field's centre.
void Prellbock(QPainter& p, Kante kante) {
    const QPointF m(Mitte, Mitte), u = (Randmitte(kante) - m) / Mitte, n(-u.y(), u.x());
    const QPointF ort = m - u * 2;
    p.setPen(Stift(Rgb(60, 40, 30), 4.5, Qt::FlatCap));
    p.drawLine(ort - n * 6.5, ort + n * 6.5);
    p.setPen(Stift(Rgb(220, 40, 30), 3, Qt::FlatCap));
    p.drawLine(ort - n * 6, ort + n * 6);
    p.setPen(Stift(Rgb(250, 250, 250), 3, Qt::FlatCap));
    p.drawLine(ort - n * 1.5, ort + n * 1.5);
}

} // namespace

QImage Gleisbild(int zustand) {
    std::vector<Weg> wege;
    const Gleisstücke stücke = StückeVon(zustand);
    for (int i = 0; i < GleisstückAnzahl; ++i) {
        if (!stücke[i]) continue;
        const auto stück = static_cast<Gleisstück>(i);
        wege.push_back(IstKurve(stück) ? Kurve(stück) : Gerade(Kanten(stück)[0]));
    }
    QImage bild = LeeresBild(Kachelgröße, Kachelgröße);
    QPainter p(&bild);
    Glätten(p);
    p.setBrush(Qt::NoBrush);
    // All beds first, then all sleepers, then all rails, so crossing pieces overlap cleanly.
    p.setPen(Stift(Bettung, 17, Qt::FlatCap));
    for (const auto& w : wege) p.drawPath(w.mittellinie);
    p.setPen(Stift(Holz, 3, Qt::FlatCap));
    for (const auto& w : wege)
        for (const auto& [a, b] : w.schwellen) p.drawLine(a, b);
    p.setPen(Stift(Stahl, 2.4, Qt::FlatCap));
    for (const auto& w : wege)
        for (const auto& s : w.schienen) p.drawPath(s);
    p.setPen(Stift(Glanz, 0.8, Qt::FlatCap));
    for (const auto& w : wege)
        for (const auto& s : w.schienen) p.drawPath(s);
    if (stücke.count() == 1)
        for (int i = 0; i < 4; ++i) // the straight pieces
            if (stücke[i]) Prellbock(p, Kanten(static_cast<Gleisstück>(i))[0]);
    return bild;
}
