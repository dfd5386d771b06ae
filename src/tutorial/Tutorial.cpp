#include "tutorial/Tutorial.h"

#include <QLabel>

namespace tutorial {

Werte& werte() {
    static Werte w;
    return w;
}

QLabel* Weißtext(QWidget* parent, const QFont& schrift, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setFont(schrift);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Weiß);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void Einpassen(QLabel* l, bool mittig) {
    const int nötig = l->fontMetrics().horizontalAdvance(l->text()) + 4;
    if (nötig <= l->width()) return;
    const int mehr = nötig - l->width();
    l->setGeometry(l->x() - (mittig ? mehr / 2 : 0), l->y(), nötig, l->height());
}

int16_t PlattformErmitteln() {
    return 2;
}

} // namespace tutorial
