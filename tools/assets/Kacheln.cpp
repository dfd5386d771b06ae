#include "Kacheln.h"

#include "Malen.h"
#include "state/Feldwert.h"

#include <map>

QColor Feindfarbe(int feind) {
    switch (feind) {
    case 1:
        return Rgb(0, 0, 0); // schwarz
    case 2:
        return Rgb(128, 0, 128); // violett
    case 3:
        return Rgb(255, 0, 0); // rot
    case 4:
        return Rgb(255, 128, 64); // orange
    default:
        return Rgb(128, 128, 0); // braun
    }
}

QImage Feindmarke(int feind) {
    QImage bild = LeeresBild(Kachelgröße, Kachelgröße);
    QPainter p(&bild);
    Glätten(p);
    QColor farbe = Feindfarbe(feind);
    // The hatch runs on x + y = 8k, so it continues across neighbouring enemy fields.
    QColor schraffur = farbe;
    schraffur.setAlpha(feind == 1 ? 80 : 110);
    p.setPen(Stift(schraffur, 1.5, Qt::FlatCap));
    for (int k = 0; k <= 2 * Kachelgröße; k += 8)
        p.drawLine(QPointF(k, 0), QPointF(k - Kachelgröße, Kachelgröße));
    // One light pixel along the edge: where two enemy fields meet it makes a faint seam, so a large
    // area reads as one hatched area, and its outer edge still shows the enemy's colour.
    QColor rand = farbe;
    rand.setAlpha(feind == 1 ? 90 : 140); // black reads strongest on every ground
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rand, 1));
    p.drawRect(0, 0, Kachelgröße - 1, Kachelgröße - 1);
    return bild;
}

namespace {

template <class F> const QImage& ImVorrat(std::map<int, QImage>& vorrat, int schlüssel, F machen) {
    auto it = vorrat.find(schlüssel);
    if (it == vorrat.end()) it = vorrat.emplace(schlüssel, machen(schlüssel)).first;
    return it->second;
}

} // namespace

QImage Kachel(int32_t feldwert) {
    static std::map<int, QImage> gelände, vordergrund, gleise, marken;
    const auto inhalt = FeldwertZerlegen(feldwert);
    if (!inhalt) return {};
    QImage bild =
        ImVorrat(gelände, inhalt->Art, Gelände).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    if (inhalt->Gleiszustand != 0) p.drawImage(0, 0, ImVorrat(gleise, inhalt->Gleiszustand, Gleisbild));
    const QImage& vorn = ImVorrat(vordergrund, inhalt->Art, Vordergrund);
    if (!vorn.isNull()) p.drawImage(0, 0, vorn);
    if (inhalt->Besitzer != Spieler) p.drawImage(0, 0, ImVorrat(marken, inhalt->Besitzer, Feindmarke));
    p.end();
    return bild.convertToFormat(QImage::Format_RGB32);
}
