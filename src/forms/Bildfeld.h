#pragma once
// The picture box of the old runtime as the game's windows use it: a container picture or a text, a
// click of the left button, the pressed and released buttons and the pointer's moves for the windows
// that need them. Its mouse pointer may be the game's hand (Handzeiger).

#include <QCursor>
#include <QLabel>
#include <QPoint>
#include <functional>

namespace forms {

class Bildfeld : public QLabel {
    // No Q_OBJECT: handlers are plain functions, as the game's windows connect with lambdas.
public:
    explicit Bildfeld(QWidget* eltern = nullptr) : QLabel(eltern) {}

    // Click: the left button pressed over the control.
    void BeiKlick(std::function<void()> klick) { klick_ = std::move(klick); }
    // MouseDown: any button pressed, with the pointer's place in the control's pixels.
    void BeiDrücken(std::function<void(Qt::MouseButton, QPoint)> drücken) { drücken_ = std::move(drücken); }
    // MouseUp: any button released over the control. Without it a release goes on to the window
    // below, as from a plain label, where the main window opens its menu.
    void BeiLoslassen(std::function<void(Qt::MouseButton)> loslassen) { loslassen_ = std::move(loslassen); }
    // MouseMove: the pointer over the control, pressed or not.
    void BeiBewegung(std::function<void(QPoint)> bewegung);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    std::function<void()> klick_;
    std::function<void(Qt::MouseButton, QPoint)> drücken_;
    std::function<void(Qt::MouseButton)> loslassen_;
    std::function<void(QPoint)> bewegung_;
};

// Container picture 201, the hand over everything that answers a click; the system's hand when the
// container lacks it.
QCursor Handzeiger();

} // namespace forms
