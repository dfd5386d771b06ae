#include "Malen.h"

#include <algorithm>
#include <cmath>

QColor Rgb(int r, int g, int b, int a) {
    return QColor(r, g, b, a);
}

QColor AusSpielfarbe(int32_t farbe) {
    return QColor(farbe & 0xff, (farbe >> 8) & 0xff, (farbe >> 16) & 0xff);
}

QImage LeeresBild(int breite, int höhe) {
    QImage bild(breite, höhe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

QImage GefülltesBild(int breite, int höhe, QColor farbe) {
    QImage bild(breite, höhe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(farbe);
    return bild;
}

void Glätten(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPen Stift(QColor farbe, double breite, Qt::PenCapStyle ende) {
    QPen stift(farbe, breite, Qt::SolidLine, ende, Qt::RoundJoin);
    return stift;
}

void Fläche(QPainter& p, const QPainterPath& form, QColor füllung, QColor umriss, double breite) {
    p.setBrush(füllung);
    p.setPen(breite > 0 ? Stift(umriss, breite) : QPen(Qt::NoPen));
    p.drawPath(form);
}

void Ellipse(QPainter& p, QPointF mitte, double rx, double ry, QColor füllung, QColor umriss, double breite) {
    QPainterPath form;
    form.addEllipse(mitte, rx, ry);
    Fläche(p, form, füllung, umriss, breite);
}

QPainterPath Vieleck(std::initializer_list<QPointF> punkte) {
    QPainterPath form;
    bool erster = true;
    for (const auto& q : punkte) {
        if (erster)
            form.moveTo(q);
        else
            form.lineTo(q);
        erster = false;
    }
    form.closeSubpath();
    return form;
}

namespace {

uint32_t Mischen(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double Gitterwert(int gx, int gy, int zellen, uint32_t saat) {
    gx = ((gx % zellen) + zellen) % zellen;
    gy = ((gy % zellen) + zellen) % zellen;
    return Mischen(static_cast<uint32_t>(gx) * 73856093U ^ static_cast<uint32_t>(gy) * 19349663U ^
                   Mischen(saat)) /
           4294967295.0;
}

double Glatt(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

double Rauschen(double x, double y, int zelle, int periode, uint32_t saat) {
    const int zellen = std::max(1, periode / zelle);
    const double fx = x / zelle, fy = y / zelle;
    const int gx = static_cast<int>(std::floor(fx)), gy = static_cast<int>(std::floor(fy));
    const double tx = Glatt(fx - gx), ty = Glatt(fy - gy);
    const double a = Gitterwert(gx, gy, zellen, saat), b = Gitterwert(gx + 1, gy, zellen, saat);
    const double c = Gitterwert(gx, gy + 1, zellen, saat), d = Gitterwert(gx + 1, gy + 1, zellen, saat);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double Streuwert(int a, int b, uint32_t saat) {
    return Mischen(static_cast<uint32_t>(a) * 2654435761U ^ Mischen(static_cast<uint32_t>(b) + saat)) /
           4294967296.0;
}

void Körnung(QImage& bild, int stärke, int zelle, uint32_t saat, int periode) {
    if (periode <= 0) periode = bild.width();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            const double n = Rauschen(x, y, zelle, periode, saat) * 0.7 +
                             Rauschen(x, y, std::max(1, zelle / 4), periode, saat + 7) * 0.3;
            const int d = static_cast<int>(std::lround((n - 0.5) * 2 * stärke));
            bild.setPixelColor(x, y,
                               QColor(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                                      std::clamp(c.blue() + d, 0, 255), c.alpha()));
        }
}

Maßstab::Maßstab(QPainter& p, const QRectF& ziel, double einheit) : p_(p) {
    p_.save();
    p_.translate(ziel.topLeft());
    p_.scale(ziel.width() / einheit, ziel.width() / einheit);
}

Maßstab::~Maßstab() {
    p_.restore();
}
