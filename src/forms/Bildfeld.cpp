#include "forms/Bildfeld.h"

#include "forms/Fensterbau.h"

#include <QMouseEvent>

namespace forms {

namespace {
// The pointer's place to the nearest pixel.
QPoint Stelle(const QMouseEvent* e) {
    const QPointF p = e->position();
    return {static_cast<int>(p.x() + 0.5), static_cast<int>(p.y() + 0.5)};
}
} // namespace

void Bildfeld::BeiBewegung(std::function<void(QPoint)> bewegung) {
    bewegung_ = std::move(bewegung);
    setMouseTracking(bewegung_ != nullptr);
}

void Bildfeld::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && klick_) klick_();
    if (drücken_) drücken_(e->button(), Stelle(e));
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e) {
    if (!loslassen_) return QLabel::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint())) loslassen_(e->button());
}

void Bildfeld::mouseMoveEvent(QMouseEvent* e) {
    if (!bewegung_) return QLabel::mouseMoveEvent(e);
    bewegung_(Stelle(e));
}

QCursor Handzeiger() {
    const QPixmap hand = Containerbild(201);
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 9, 1);
}

} // namespace forms
