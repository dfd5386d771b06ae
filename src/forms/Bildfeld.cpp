#include "forms/Bildfeld.h"

#include "forms/Fensterbau.h"

#include <QMouseEvent>

namespace forms {

void Bildfeld::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && klick_) klick_();
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e) {
    if (loslassen_ && rect().contains(e->position().toPoint())) loslassen_(e->button());
}

QCursor Handzeiger() {
    const QPixmap hand = Containerbild(201);
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 9, 1);
}

} // namespace forms
