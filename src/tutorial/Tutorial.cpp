#include "tutorial/Tutorial.h"

#include "forms/Twips.h"

#include <QGuiApplication>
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

void Platzieren(QWidget* w, int left, int top, int breite, int höhe) {
    w->setGeometry(forms::Px(left), forms::Px(top), forms::Px(breite), forms::Px(höhe));
}

void Einpassen(QLabel* l, bool mittig) {
    const int nötig = l->fontMetrics().horizontalAdvance(l->text()) + 4;
    if (nötig <= l->width()) return;
    const int mehr = nötig - l->width();
    l->setGeometry(l->x() - (mittig ? mehr / 2 : 0), l->y(), nötig, l->height());
}

Sanduhr::Sanduhr() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
Sanduhr::~Sanduhr() {
    QGuiApplication::restoreOverrideCursor();
}

int16_t PlattformErmitteln() {
    return 2;
}

} // namespace tutorial
