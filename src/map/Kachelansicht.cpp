#include "map/Kachelansicht.h"

#include "forms/Twips.h"
#include "map/Kachelvorrat.h"
#include "map/Kartenansicht.h"
#include "state/Spielzustand.h"

#include <QMouseEvent>
#include <QPainter>

Kachelansicht::Kachelansicht(const Kartenansicht& ansicht, const Spielzustand& spiel, QWidget* eltern)
    : QWidget(eltern), ansicht_(ansicht), spiel_(spiel) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Kachelansicht::Gitternetz(bool an) {
    gitter_ = an;
    update();
}

// The widget stands at the view's top-left corner in the window; tiles are placed in twips.
QRect Kachelansicht::Rechteck(int i) const {
    return QRect(
        forms::Px(ansicht_.LeinwandLinks() + ansicht_.KachelLinks(i)) - forms::Px(Ansicht::SichtLinks),
        forms::Px(ansicht_.LeinwandOben() + ansicht_.KachelOben(i)) - forms::Px(Ansicht::SichtOben), 64, 64);
}

void Kachelansicht::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    const QRect sichtbar = e->rect();
    for (int i : ansicht_.SichtbareKacheln()) {
        const auto feld = ansicht_.KachelFeld(i);
        if (!feld || !spiel_.Kartenfelder.Enthält(feld->x, feld->y)) continue;
        const QRect r = Rechteck(i);
        if (!r.intersects(sichtbar)) continue;
        p.drawImage(r.topLeft(), kachelvorrat().Bild(spiel_.Kartenfelder[feld->x][feld->y]));
        if (gitter_) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

int Kachelansicht::KachelAn(QPoint punkt) const {
    if (!rect().contains(punkt)) return -1;
    for (int i : ansicht_.SichtbareKacheln())
        if (ansicht_.KachelFeld(i) && Rechteck(i).contains(punkt)) return i;
    return -1;
}

void Kachelansicht::mousePressEvent(QMouseEvent* e) {
    gedrückt_ = e->button() == Qt::LeftButton ? KachelAn(e->position().toPoint()) : -1;
}

// A click is a press and a release on the same tile.
void Kachelansicht::mouseReleaseEvent(QMouseEvent* e) {
    const int kachel = KachelAn(e->position().toPoint());
    if (e->button() == Qt::LeftButton && kachel >= 0 && kachel == gedrückt_ && Klick) Klick(kachel);
    gedrückt_ = -1;
}

void Kachelansicht::mouseMoveEvent(QMouseEvent* e) {
    const int kachel = KachelAn(e->position().toPoint());
    if (kachel >= 0 && Zeiger) Zeiger(kachel);
}
