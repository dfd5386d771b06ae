// The pictures of the tutorial's frame window and arrows:
//   1-3 back, 4-6 end, 7-9 forward (normal, pointer over it, pressed), 10-12 up, 13-15 down.

#include "Tutorialbilder.h"

#include "forms/Twips.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

enum class Zustand { Normal, Über, Gedrückt };

// The colours of the tutorial's pointer feedback: light red, yellow, light green.
QColor Farbe(Zustand z) {
    switch (z) {
    case Zustand::Über:
        return {255, 255, 0};
    case Zustand::Gedrückt:
        return {0, 255, 0};
    default:
        return {255, 0, 0};
    }
}

enum class Zeichen { Keins, Links, Rechts, Hoch, Runter };

QPolygonF Dreieck(Zeichen z, QPointF mitte, double r) {
    switch (z) {
    case Zeichen::Links:
        return QPolygonF({mitte + QPointF(-r, 0), mitte + QPointF(r * 0.7, -r), mitte + QPointF(r * 0.7, r)});
    case Zeichen::Rechts:
        return QPolygonF(
            {mitte + QPointF(r, 0), mitte + QPointF(-r * 0.7, -r), mitte + QPointF(-r * 0.7, r)});
    case Zeichen::Hoch:
        return QPolygonF({mitte + QPointF(0, -r), mitte + QPointF(-r, r * 0.7), mitte + QPointF(r, r * 0.7)});
    case Zeichen::Runter:
        return QPolygonF(
            {mitte + QPointF(0, r), mitte + QPointF(-r, -r * 0.7), mitte + QPointF(r, -r * 0.7)});
    default:
        return {};
    }
}

// The frame of a face, a pixel lower when pressed.
QRectF Rahmen(const QImage& bild, Zustand z) {
    const double tief = z == Zustand::Gedrückt ? 1 : 0;
    return QRectF(bild.rect()).adjusted(1.5, 1.5 + tief, -1.5, -1.5 + tief);
}

void RahmenZeichnen(QPainter& p, const QRectF& rahmen, const QBrush& füllung, const QColor& farbe) {
    p.setBrush(füllung);
    p.setPen(QPen(farbe, 2));
    p.drawRoundedRect(rahmen, 6, 6);
}

// A button face: a rounded frame in the state's colour on black; pressed it sinks by a pixel and
// lights up inside.
QImage Knopf(int breiteTw, int höheTw, Zustand z, const QString& text, Zeichen zeichen, bool zeichenVorn) {
    QImage bild(forms::Px(breiteTw), forms::Px(höheTw), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor f = Farbe(z);
    const QRectF rahmen = Rahmen(bild, z);
    QLinearGradient verlauf(rahmen.topLeft(), rahmen.bottomLeft());
    verlauf.setColorAt(0, z == Zustand::Gedrückt ? QColor(0, 90, 0) : QColor(60, 60, 60));
    verlauf.setColorAt(1, z == Zustand::Gedrückt ? QColor(0, 30, 0) : QColor(10, 10, 10));
    RahmenZeichnen(p, rahmen, verlauf, f);

    QFont schrift("Liberation Sans");
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(std::max(12, bild.height() / 2));
    schrift.setBold(true);
    p.setFont(schrift);
    const double r = std::min(bild.width(), bild.height()) * 0.22;
    const double textBreite = text.isEmpty() ? 0 : QFontMetricsF(schrift).horizontalAdvance(text);
    const double lücke = text.isEmpty() || zeichen == Zeichen::Keins ? 0 : r;
    const double gesamt = textBreite + (zeichen == Zeichen::Keins ? 0 : 2 * r) + lücke;
    double x = rahmen.center().x() - gesamt / 2;
    const double y = rahmen.center().y();
    p.setPen(f);
    p.setBrush(f);
    auto zeichnen = [&] {
        if (zeichen == Zeichen::Keins) return;
        p.drawPolygon(Dreieck(zeichen, QPointF(x + r, y), r));
        x += 2 * r + lücke;
    };
    if (zeichenVorn) zeichnen();
    if (!text.isEmpty()) {
        p.drawText(QRectF(x, rahmen.top(), textBreite + 2, rahmen.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text);
        x += textBreite + lücke;
    }
    if (!zeichenVorn) zeichnen();
    return bild;
}

// A scroll arrow: a tall frame with a large triangle.
QImage Pfeil(Zustand z, Zeichen richtung) {
    QImage bild(forms::Px(480), forms::Px(945), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor f = Farbe(z);
    const QRectF rahmen = Rahmen(bild, z);
    RahmenZeichnen(p, rahmen, z == Zustand::Gedrückt ? QColor(0, 60, 0) : QColor(25, 25, 25), f);
    p.setPen(Qt::NoPen);
    p.setBrush(f);
    const double r = rahmen.width() * 0.32;
    const QPointF mitte = rahmen.center();
    p.drawPolygon(Dreieck(richtung, mitte + QPointF(0, richtung == Zeichen::Hoch ? -r * 0.6 : r * 0.6), r));
    p.drawPolygon(Dreieck(richtung, mitte + QPointF(0, richtung == Zeichen::Hoch ? r * 0.9 : -r * 0.9), r));
    return bild;
}

} // namespace

std::string Png(const QImage& bild) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes.toStdString();
}

std::vector<std::pair<int32_t, std::string>> Knopfbilder() {
    std::vector<std::pair<int32_t, std::string>> einträge;
    const Zustand zustände[] = {Zustand::Normal, Zustand::Über, Zustand::Gedrückt};
    int id = 1;
    for (Zustand z : zustände)
        einträge.push_back({id++, Png(Knopf(1740, 435, z, "Zurück", Zeichen::Links, true))});
    for (Zustand z : zustände)
        einträge.push_back({id++, Png(Knopf(1710, 435, z, "Ende", Zeichen::Keins, true))});
    for (Zustand z : zustände)
        einträge.push_back({id++, Png(Knopf(1725, 435, z, "Weiter", Zeichen::Rechts, false))});
    for (Zustand z : zustände) einträge.push_back({id++, Png(Pfeil(z, Zeichen::Hoch))});
    for (Zustand z : zustände) einträge.push_back({id++, Png(Pfeil(z, Zeichen::Runter))});
    return einträge;
}
