#pragma once
// A label of the tutorial that answers the pointer the old way: every movement over it runs its
// move handler (so a colour set there stays when the pointer leaves), any mouse button runs the
// press handler, and a left click (press and release over it) runs the click handler. A pressed
// label keeps the pointer until the button is released, wherever it goes meanwhile.

#include <QLabel>
#include <QPixmap>
#include <functional>
#include <initializer_list>
#include <map>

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

// An image button: a picture of Tutorial.lumo at its own size. Each picture is read and decoded
// once and kept, as the pointer changes the picture at every move.
class Bildknopf : public Klickfeld {
public:
    explicit Bildknopf(QWidget* parent);
    void Bild(int id);
    int Bild() const { return bild_; }
    // Reads the button's pictures now, so that no pointer move waits for the file.
    void Vorladen(std::initializer_list<int> ids);

private:
    const QPixmap& Gelesen(int id);

    int bild_ = 0;
    std::map<int, QPixmap> bilder_;
};

} // namespace tutorial
