#include "Bogen.h"

#include "Bilder.h"
#include "Kacheln.h"
#include "Malen.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <vector>

namespace {

const Bildeintrag& Eintrag(int id) {
    for (const auto& e : Bildtabelle)
        if (e.id == id) return e;
    return Bildtabelle[0];
}

void Hintergrund(QPainter& p, const QRect& fläche) {
    const QImage grund = Bild(Eintrag(36));
    for (int y = 0; y < fläche.height(); y += grund.height())
        for (int x = 0; x < fläche.width(); x += grund.width()) p.drawImage(x, y, grund);
}

void Beschriftung(QPainter& p, QRectF r, const QString& text, int größe = 10) {
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(größe);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void Überschrift(QPainter& p, int y, const QString& text) {
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(16);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QPointF(12, y), text);
}

// The sample patch: an island with an inner bay corner, a harbour, the capital and joined rails.
constexpr int Insel[5][5][2] = {
    {{210, 0}, {203, 3}, {207, 0}, {202, 0}, {202, 0}},
    {{206, 0}, {201, 18}, {213, 19}, {203, 0}, {207, 0}},
    {{206, 5}, {201, 7}, {310, 16}, {303, 42}, {205, 4}},
    {{206, 0}, {302, 0}, {304, 15}, {201, 38}, {205, 0}},
    {{209, 0}, {204, 0}, {216, 2}, {204, 2}, {208, 0}},
};

} // namespace

QImage Kachelbogen() {
    const int spalten = 7, zelle = 150, zeile = 100;
    const int höhe = 40 + 6 * zeile + 40 + 2 * zeile + 40 + 4 * 90 + 40 + 5 * 64 * 2 + 40;
    QImage bogen = GefülltesBild(spalten * zelle + 20, höhe, Qt::white);
    QPainter p(&bogen);
    Glätten(p);
    Hintergrund(p, bogen.rect());

    int y = 24;
    Überschrift(p, y, "Die 42 Feldarten (eigenes Land ohne Gleise, 10000 + Art)");
    y += 12;
    for (int i = 0; i < Feldart::Anzahl; ++i) {
        const int x = 10 + (i % spalten) * zelle, oben = y + (i / spalten) * zeile;
        const int art = FeldartNummer(i);
        p.drawImage(x + (zelle - 64) / 2, oben, Kachel(10000 + art));
        Beschriftung(p, QRectF(x, oben + 66, zelle, 30),
                     QString("%1 %2").arg(art).arg(QString::fromUtf8(FeldartName(i))));
    }
    y += 6 * zeile + 30;

    Überschrift(p, y, "Feindesland: Land, Wald, Hauptstadt je Feind");
    y += 12;
    const char* feinde[] = {"schwarz", "violett", "rot", "orange", "braun"};
    const int beispiele[] = {Feldart::Land, Feldart::Wald, Feldart::Hauptstadt};
    for (int f = 1; f <= 5; ++f)
        for (int k = 0; k < 3; ++k) {
            const int x = 10 + (f - 1) * 205 + k * 66;
            p.drawImage(x, y, Kachel(FeldwertBilden({f, beispiele[k], 0})));
            if (k == 1) Beschriftung(p, QRectF(x - 60, y + 66, 184, 20), feinde[f - 1]);
        }
    y += zeile + 10;
    // Four fields of one enemy side by side: the hatch runs on across them.
    for (int i = 0; i < 4; ++i)
        p.drawImage(10 + i * 64, y, Kachel(FeldwertBilden({3, 201 + (i % 2) * 102, 0})));
    for (int i = 0; i < 4; ++i) p.drawImage(10 + 300 + i * 64, y, Kachel(FeldwertBilden({1, 303, 0})));
    y += zeile;

    Überschrift(p, y, "Die 47 Gleiszustände auf Land (0, 2 bis 47)");
    y += 12;
    int n = 0;
    for (int z = 0; z <= GleiszustandHöchster; ++z) {
        if (!IstGleiszustand(z)) continue;
        const int x = 10 + (n % 12) * 86, oben = y + (n / 12) * 90;
        p.drawImage(x, oben, Kachel(FeldwertBilden({Spieler, 201, z})));
        Beschriftung(p, QRectF(x - 10, oben + 66, 84, 16), QString::number(z));
        ++n;
    }
    y += 4 * 90 + 20;

    Überschrift(p, y, "Zusammengesetzt: Küsten, Hafen, Hauptstadt, Gleise (einfach und doppelt)");
    y += 12;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 5; ++s) {
            const QImage k = Kachel(FeldwertBilden({Spieler, Insel[r][s][0], Insel[r][s][1]}));
            p.drawImage(10 + s * 64, y + r * 64, k);
            p.drawImage(QRectF(360 + s * 128, y + r * 128, 128, 128), k);
        }
    return bogen;
}

QImage Bilderbogen() {
    // Pictures in rows; the large backgrounds are shown cut to 400 x 300.
    const int breite = 1100;
    std::vector<QPoint> orte;
    int x = 10, y = 10, zeilenhöhe = 0;
    for (const auto& e : Bildtabelle) {
        const int b = std::min(e.breite, 400) * (e.breite <= 48 ? 2 : 1);
        const int h = std::min(e.höhe, 300) * (e.breite <= 48 ? 2 : 1) + 30;
        if (x + std::max(b, 70) > breite) x = 10, y += zeilenhöhe + 10, zeilenhöhe = 0;
        orte.push_back({x, y});
        x += std::max(b, 70) + 14;
        zeilenhöhe = std::max(zeilenhöhe, h);
    }
    QImage bogen = GefülltesBild(breite, y + zeilenhöhe + 10, Qt::white);
    QPainter p(&bogen);
    Glätten(p);
    Hintergrund(p, bogen.rect());
    size_t i = 0;
    for (const auto& e : Bildtabelle) {
        const QImage bild = Bild(e).copy(0, 0, std::min(e.breite, 400), std::min(e.höhe, 300));
        const QPoint o = orte[i++];
        const QSize größe = e.breite <= 48 ? bild.size() * 2 : bild.size();
        p.drawImage(QRect(o, größe), bild);
        Beschriftung(p, QRectF(o.x() - 10, o.y() + größe.height() + 2, std::max(größe.width(), 70) + 20, 28),
                     QString("%1 %2").arg(e.id).arg(QString::fromUtf8(e.beschreibung)), 9);
    }
    return bogen;
}
