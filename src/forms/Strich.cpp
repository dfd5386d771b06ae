#include "forms/Strich.h"

#include "forms/Twips.h"

#include <QPainter>
#include <algorithm>

namespace forms {

Strich::Strich(QWidget* eltern, int x1, int y1, int x2, int y2, QColor farbe, int breite)
    : QWidget(eltern), farbe_(farbe) {
    const int links = Px(std::min(x1, x2)), oben = Px(std::min(y1, y2));
    const int rechts = Px(std::max(x1, x2)), unten = Px(std::max(y1, y2));
    const int halb = breite / 2;
    // The old line control drew its end point too.
    setGeometry(links - halb, oben - halb, rechts - links + breite, unten - oben + breite);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Strich::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), farbe_);
}

Strich* Markierung(QWidget* eltern, int x1, int y1, int x2, int y2, int breite) {
    auto* s = new Strich(eltern, x1, y1, x2, y2, QColor(255, 0, 0), breite);
    s->hide();
    return s;
}

} // namespace forms
