#include "forms/Klickbeschriftung.h"

#include <QMouseEvent>

void Klickbeschriftung::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && klick_) klick_();
}
