// The workers and the signs of the recipe rows, in a box of 32 units.

#include "Bilder.h"
#include "Malen.h"

namespace {

const QColor Umriss = Rgb(40, 32, 26);
const QColor Haut = Rgb(240, 196, 160);

// A standing figure: legs, body, arms, head; what it carries and wears is drawn by the caller.
void Figur(QPainter& p, QColor jacke, QColor hose) {
    Fläche(p, Vieleck({{11, 20}, {21, 20}, {22, 30}, {17.5, 30}, {16, 24}, {14.5, 30}, {10, 30}}), hose,
           Umriss, 1);
    QPainterPath rumpf;
    rumpf.moveTo(9, 22);
    rumpf.cubicTo(8, 14, 10, 11.5, 16, 11.5);
    rumpf.cubicTo(22, 11.5, 24, 14, 23, 22);
    rumpf.closeSubpath();
    Fläche(p, rumpf, jacke, Umriss, 1);
    p.setPen(Stift(Umriss, 3.6));
    p.drawLine(QPointF(9.5, 14), QPointF(6, 21));
    p.drawLine(QPointF(22.5, 14), QPointF(26, 21));
    p.setPen(Stift(jacke, 2.2));
    p.drawLine(QPointF(9.5, 14), QPointF(6, 21));
    p.drawLine(QPointF(22.5, 14), QPointF(26, 21));
    Ellipse(p, QPointF(6, 21.5), 1.6, 1.6, Haut, Umriss, 0.7);
    Ellipse(p, QPointF(26, 21.5), 1.6, 1.6, Haut, Umriss, 0.7);
    Ellipse(p, QPointF(16, 7), 4.3, 4.6, Haut, Umriss, 1);
}

void Arbeitskraft(QPainter& p) {
    Figur(p, Rgb(150, 140, 128), Rgb(96, 90, 84));
    // A raised arm: strength, the plain unit of work.
    p.setPen(Stift(Umriss, 3.6));
    p.drawLine(QPointF(22.5, 14), QPointF(28, 8));
    p.setPen(Stift(Rgb(150, 140, 128), 2.2));
    p.drawLine(QPointF(22.5, 14), QPointF(28, 8));
    Ellipse(p, QPointF(28.5, 7), 2.2, 2.2, Haut, Umriss, 0.8);
}

void Ungelernter(QPainter& p) {
    p.setPen(Stift(Rgb(110, 76, 40), 1.6));
    p.drawLine(QPointF(27, 4), QPointF(27, 26));
    Fläche(p, Vieleck({{24.5, 25}, {29.5, 25}, {29, 31}, {25, 31}}), Rgb(150, 150, 160), Umriss, 0.8);
    Figur(p, Rgb(146, 104, 62), Rgb(90, 70, 50));
    QPainterPath mütze;
    mütze.moveTo(11.5, 6);
    mütze.cubicTo(11.5, 1.5, 20.5, 1.5, 20.5, 6);
    mütze.lineTo(22.5, 6.5);
    mütze.lineTo(11.5, 6.5);
    mütze.closeSubpath();
    Fläche(p, mütze, Rgb(90, 80, 70), Umriss, 0.8);
}

void Facharbeiter(QPainter& p) {
    Figur(p, Rgb(56, 90, 160), Rgb(46, 70, 130));
    p.setPen(Stift(Rgb(30, 50, 100), 1));
    p.drawLine(QPointF(13, 12), QPointF(13, 20));
    p.drawLine(QPointF(19, 12), QPointF(19, 20));
    // A spanner in the hand.
    p.setPen(Stift(Umriss, 2.6));
    p.drawLine(QPointF(26, 21), QPointF(29, 12));
    p.setPen(Stift(Rgb(176, 180, 190), 1.4));
    p.drawLine(QPointF(26, 21), QPointF(29, 12));
    Fläche(p, Vieleck({{27, 12}, {28, 8.5}, {29.5, 10.5}, {31, 9}, {31, 12.5}, {29.5, 13.5}}),
           Rgb(176, 180, 190), Umriss, 0.8);
    Fläche(p, Vieleck({{11, 5}, {21, 5}, {20, 2.5}, {12, 2.5}}), Rgb(240, 200, 40), Umriss, 0.8);
}

void Meister(QPainter& p) {
    Figur(p, Rgb(40, 70, 50), Rgb(50, 50, 56));
    Fläche(p, Vieleck({{14, 12}, {16, 17}, {18, 12}}), Rgb(246, 246, 240), Umriss, 0.6);
    Ellipse(p, QPointF(19.5, 16), 1.6, 1.6, Rgb(250, 204, 50), Rgb(140, 100, 10), 0.6);
    QPainterPath hut;
    hut.moveTo(12, 4.5);
    hut.cubicTo(12, -1, 20, -1, 20, 4.5);
    hut.closeSubpath();
    Fläche(p, hut, Rgb(34, 30, 28), Umriss, 0.8);
    Fläche(p, Vieleck({{10, 4.5}, {22, 4.5}, {21.5, 5.8}, {10.5, 5.8}}), Rgb(34, 30, 28), Umriss, 0.6);
    p.setPen(Stift(Rgb(90, 60, 40), 1.2));
    p.drawLine(QPointF(14, 9.5), QPointF(18, 9.5));
}

// The signs are bold shapes with a light edge, readable on the dark and the light backgrounds.
void Zeichen(QPainter& p, const QPainterPath& form) {
    p.setBrush(Rgb(52, 60, 76));
    p.setPen(Stift(Rgb(250, 250, 246), 1.4));
    p.drawPath(form);
}

QPainterPath Balken(double x, double y, double b, double h) {
    QPainterPath f;
    f.addRoundedRect(QRectF(x, y, b, h), 1.2, 1.2);
    return f;
}

void Plus(QPainter& p) {
    Zeichen(p, Balken(6, 13.5, 20, 5).united(Balken(13.5, 6, 5, 20)));
}

void Gleich(QPainter& p) {
    Zeichen(p, Balken(6, 9.5, 20, 4.5).united(Balken(6, 18, 20, 4.5)));
}

// The double arrow that leads from the inputs to the product.
void Pfeil(QPainter& p) {
    QPainterPath f = Balken(4, 9.5, 17, 4.5).united(Balken(4, 18, 17, 4.5));
    f = f.united(Vieleck({{18, 5}, {29, 16}, {18, 27}}));
    Zeichen(p, f);
}

} // namespace

bool FigurSymbol(QPainter& p, int id) {
    static constexpr struct {
        int id;
        void (*malen)(QPainter&);
    } figuren[] = {
        {101, Arbeitskraft}, {102, Ungelernter}, {103, Facharbeiter}, {104, Meister},
        {127, Plus},         {128, Pfeil},       {129, Gleich},
    };
    for (const auto& f : figuren)
        if (f.id == id) {
            f.malen(p);
            return true;
        }
    return false;
}
