#include "forms/Fensterbau.h"

#include "forms/Form.h"
#include "forms/Konventionen.h"
#include "forms/Tasten.h"
#include "forms/Twips.h"
#include "resources/LumoDLL.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

QPixmap Containerbild(int id) {
    return lumoDLL().LumoPicture(TarvoLumo(), id);
}

QCursor Handzeiger() {
    const QPixmap hand = Containerbild(201);
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 9, 1);
}

void Klickbeschriftung::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && klick_) klick_();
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

bool OKTaste(int KeyCode, QAbstractButton* ok) {
    if (KeyCode != forms::vbKeyReturn && KeyCode != forms::vbKeyEscape) return false;
    ok->click();
    return true;
}

QWidget* Linie(QWidget* eltern, int x1, int y1, int x2, int y2, const QColor& farbe, int pixel) {
    auto* l = new QWidget(eltern);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, farbe);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int links = forms::Px(std::min(x1, x2)), oben = forms::Px(std::min(y1, y2));
    if (y1 == y2)
        l->setGeometry(links, oben - pixel / 2, std::max(forms::Px(std::max(x1, x2)) - links, 1), pixel);
    else
        l->setGeometry(links - pixel / 2, oben, pixel, std::max(forms::Px(std::max(y1, y2)) - oben, 1));
    return l;
}

QWidget* Engpasslinie(QWidget* eltern, int left, int top, int breite) {
    QWidget* l = Linie(eltern, left, top, left + breite, top, QColor(255, 0, 0), 4);
    l->hide();
    return l;
}
