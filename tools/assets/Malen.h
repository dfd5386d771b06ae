#pragma once
// Painting helpers shared by every picture of the builder. Everything is deterministic: the
// "random" texture comes from a hash of the pixel position, never from a clock.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

QColor Rgb(int r, int g, int b, int a = 255);
// 0x00BBGGRR as the game stores colours.
QColor AusSpielfarbe(int32_t farbe);

// A transparent picture / one filled with a colour, both ready for antialiased painting.
QImage LeeresBild(int breite, int höhe);
QImage GefülltesBild(int breite, int höhe, QColor farbe);

// A painter with antialiasing on.
void Glätten(QPainter& p);
QPen Stift(QColor farbe, double breite, Qt::PenCapStyle ende = Qt::RoundCap);
// Fills a shape and draws its outline.
void Fläche(QPainter& p, const QPainterPath& form, QColor füllung, QColor umriss, double breite = 1.0);
void Ellipse(QPainter& p, QPointF mitte, double rx, double ry, QColor füllung, QColor umriss,
             double breite = 1.0);
QPainterPath Vieleck(std::initializer_list<QPointF> punkte);

// Value noise in [0, 1] that repeats every `periode` pixels in x and y, so textures tile.
double Rauschen(double x, double y, int zelle, int periode, uint32_t saat);
// A number in [0, 1) for an integer pair, for scattering marks.
double Streuwert(int a, int b, uint32_t saat);
// Brightens and darkens the picture's pixels by up to `stärke` in a pattern that repeats every
// `periode` pixels (the picture's width when 0).
void Körnung(QImage& bild, int stärke, int zelle, uint32_t saat, int periode = 0);
// Runs a drawing at the nine offsets of a tile, so marks that cross an edge come back on the other
// side and the texture stays seamless.
template <class F> void Umlaufend(QPainter& p, int periode, F zeichnen) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * periode, dy * periode);
            zeichnen();
            p.restore();
        }
}

// Draws with a coordinate system of `einheit` units across the rectangle's width, the same scale
// down (icons drawn in 32 units and reused at any size).
class Maßstab {
public:
    Maßstab(QPainter& p, const QRectF& ziel, double einheit);
    ~Maßstab();

private:
    QPainter& p_;
};
