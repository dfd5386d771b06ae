#include "tutorial/Tutorial.h"

#include "forms/Twips.h"

#include <QLabel>

namespace tutorial {

Werte& werte() {
    static Werte w;
    return w;
}

QFont Schrift(double punkte, bool fett, bool unterstrichen) {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

void Platzieren(QWidget* w, int left, int top, int breite, int höhe) {
    w->setGeometry(forms::Px(left), forms::Px(top), forms::Px(breite), forms::Px(höhe));
}

void Einpassen(QLabel* l) {
    const int nötig = l->fontMetrics().horizontalAdvance(l->text()) + 4;
    if (nötig <= l->width()) return;
    const int mehr = nötig - l->width();
    l->setGeometry(l->x() - mehr / 2, l->y(), nötig, l->height());
}

int16_t PlattformErmitteln() {
    return 2;
}

} // namespace tutorial
