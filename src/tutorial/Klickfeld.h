#pragma once
// A label of the tutorial that answers the pointer the old way: every movement over it runs its
// move handler (so a colour set there stays when the pointer leaves), any mouse button runs the
// press handler, and a left click (press and release over it) runs the click handler. A pressed
// label keeps the pointer until the button is released, wherever it goes meanwhile.

#include <QLabel>
#include <functional>

namespace tutorial {

class Klickfeld : public QLabel {
public:
    explicit Klickfeld(const QString& text, QWidget* parent);

    std::function<void()> MouseMove, MouseDown, MouseUp, Click;

    void Farbe(const QColor& c);
    QColor Farbe() const { return farbe_; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor farbe_;
};

// An image button: a picture of Tutorial.lumo, read anew at every change, at its own size.
class Bildknopf : public Klickfeld {
public:
    explicit Bildknopf(QWidget* parent);
    void Bild(int id);
    int Bild() const { return bild_; }

private:
    int bild_ = 0;
};

} // namespace tutorial
