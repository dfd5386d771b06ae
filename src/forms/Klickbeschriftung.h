#pragma once
// A label or picture that answers a click of the left mouse button (goods pictures, recipe pictures,
// numbers that explain themselves in the info line).

#include <QLabel>
#include <functional>

class Klickbeschriftung : public QLabel {
public:
    Klickbeschriftung(QWidget* eltern, std::function<void()> klick)
        : QLabel(eltern), klick_(std::move(klick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void()> klick_;
};
