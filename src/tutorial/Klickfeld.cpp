#include "tutorial/Klickfeld.h"

#include "resources/LumoDLL.h"

#include <QMouseEvent>

namespace tutorial {

Klickfeld::Klickfeld(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
}

void Klickfeld::Farbe(const QColor& c) {
    farbe_ = c;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void Klickfeld::mouseMoveEvent(QMouseEvent* e) {
    if (MouseMove) MouseMove();
    e->accept();
}

void Klickfeld::mousePressEvent(QMouseEvent* e) {
    if (MouseDown) MouseDown();
    e->accept();
}

void Klickfeld::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (MouseUp) MouseUp();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click) Click();
}

Bildknopf::Bildknopf(QWidget* parent) : Klickfeld({}, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const QPixmap& Bildknopf::Gelesen(int id) {
    auto it = bilder_.find(id);
    if (it == bilder_.end()) it = bilder_.emplace(id, lumoDLL().LumoPicture(TutorialLumo(), id)).first;
    return it->second;
}

void Bildknopf::Vorladen(std::initializer_list<int> ids) {
    for (int id : ids) Gelesen(id);
}

void Bildknopf::Bild(int id) {
    bild_ = id;
    const QPixmap& bild = Gelesen(id);
    setPixmap(bild);
    // A picture that cannot be read leaves the button empty at its laid-out size, still clickable.
    if (!bild.isNull()) resize(bild.size());
}

} // namespace tutorial
