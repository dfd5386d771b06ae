#include "forms/Fensterbau.h"

#include "forms/Form.h"
#include "forms/Konventionen.h"
#include "platform/Zahlen.h"
#include "resources/LumoDLL.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>

namespace forms {

QString Anzeigetext(int64_t zahl) {
    return QString::fromStdString(plattform::Text(zahl));
}

QPixmap Containerbild(int id) {
    // The container does not change while the program runs: each picture is read and decoded once.
    const QString schlüssel = QString::fromStdString(TarvoLumo()) + QChar('#') + QString::number(id);
    QPixmap bild;
    if (QPixmapCache::find(schlüssel, &bild)) return bild;
    bild = lumoDLL().LumoPicture(TarvoLumo(), id);
    if (!bild.isNull()) QPixmapCache::insert(schlüssel, bild);
    return bild;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* l = new QLabel(text, eltern);
    Platzieren(l, left, top, breite, höhe);
    return l;
}

Schaltfläche* Knopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* k = new Schaltfläche(text, eltern);
    Platzieren(k, left, top, breite, höhe);
    return k;
}

Schaltfläche* Farbknopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* k = Knopf(eltern, text, left, top, breite, höhe);
    Farbrückmeldung(k);
    return k;
}

QFont Schrift(const char* name, double punkte, bool fett) {
    QFont f(name);
    const QString n(name);
    f.setStyleHint(n.startsWith("Courier") ? QFont::Monospace : QFont::SansSerif);
    // Liberation Sans, which stands in for the old system font, runs about a tenth wider than it:
    // at the design size the captions would be cut at the edges of their boxes.
    f.setPointSizeF(n == "MS Sans Serif" ? punkte * 0.9 : punkte);
    f.setBold(fett);
    return f;
}

void SchriftEinpassen(QWidget* c, const QString& text) {
    QFont f = c->font();
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(text) > c->width() - 12)
        f.setPointSizeF(f.pointSizeF() - 1);
    c->setFont(f);
}

void Zentrieren(Form& f) {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect r = bildschirm->availableGeometry();
    f.move(r.center().x() - f.width() / 2, r.center().y() - f.height() / 2);
}

} // namespace forms
