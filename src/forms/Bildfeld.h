#pragma once
// The picture box of the old runtime as the order and department windows use it: a container
// picture or a text, a click of the left button, and the released button for the windows that open
// a menu on the right one. Its mouse pointer may be the game's hand (Handzeiger).

#include <QCursor>
#include <QLabel>
#include <functional>

namespace forms {

class Bildfeld : public QLabel {
    // No Q_OBJECT: handlers are plain functions, as the game's windows connect with lambdas.
public:
    explicit Bildfeld(QWidget* eltern = nullptr) : QLabel(eltern) {}

    // Click: the left button pressed over the control.
    void BeiKlick(std::function<void()> klick) { klick_ = std::move(klick); }
    // MouseUp: any button released over the control.
    void BeiLoslassen(std::function<void(Qt::MouseButton)> loslassen) { loslassen_ = std::move(loslassen); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> klick_;
    std::function<void(Qt::MouseButton)> loslassen_;
};

// Container picture 201, the hand over everything that answers a click; the system's hand when the
// container lacks it.
QCursor Handzeiger();

} // namespace forms
