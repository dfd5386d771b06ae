#include "forms/Fensterbau.h"

#include "forms/Form.h"
#include "forms/Konventionen.h"
#include "resources/LumoDLL.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

QPixmap Containerbild(int id) {
    return lumoDLL().LumoPicture(TarvoLumo(), id);
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* l = new QLabel(text, eltern);
    forms::Platzieren(l, left, top, breite, höhe);
    return l;
}

forms::Schaltfläche* Knopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* k = new forms::Schaltfläche(text, eltern);
    forms::Platzieren(k, left, top, breite, höhe);
    return k;
}

forms::Schaltfläche* Farbknopf(QWidget* eltern, const QString& text, int left, int top, int breite,
                               int höhe) {
    auto* k = Knopf(eltern, text, left, top, breite, höhe);
    forms::Farbrückmeldung(k);
    return k;
}

QCursor Handzeiger() {
    const QPixmap hand = Containerbild(201);
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 9, 1);
}

QFrame* Linie(QWidget* eltern, int x1, int y1, int x2, int y2, const QColor& farbe) {
    auto* l = new QFrame(eltern);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, farbe);
    l->setPalette(p);
    // Two pixels across, so that a red marker line shows on the background picture.
    constexpr int Stärke = 30;
    forms::Platzieren(l, std::min(x1, x2), std::min(y1, y2), std::max(std::abs(x2 - x1), Stärke),
                      std::max(std::abs(y2 - y1), Stärke));
    return l;
}

QFont Schrift(const char* name, double punkte, bool fett) {
    QFont f(name);
    const QString n(name);
    f.setStyleHint(n.startsWith("Courier") ? QFont::Monospace : QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

void SchriftEinpassen(QWidget* c, const QString& text) {
    QFont f = c->font();
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(text) > c->width() - 12)
        f.setPointSizeF(f.pointSizeF() - 1);
    c->setFont(f);
}

void Zentrieren(forms::Form& f) {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect r = bildschirm->availableGeometry();
    f.move(r.center().x() - f.width() / 2, r.center().y() - f.height() / 2);
}
