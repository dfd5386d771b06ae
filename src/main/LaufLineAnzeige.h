#pragma once
// The ticker on the screen: the black band along the bottom of the main window and the ten boxes,
// placed where the model says. A release of the right mouse button over the band or a box asks for
// the message history.

#include "main/LaufLine.h"

#include <QLabel>
#include <QObject>
#include <array>
#include <functional>

class LaufLineAnzeige : public QObject {
public:
    LaufLineAnzeige(QWidget* fläche, std::function<void()> rechtsklick);

    // Copies texts and positions of the model's boxes onto the screen.
    void Übernehmen(const LaufLine& lauf);

    QLabel* txtFläche;
    std::array<QLabel*, LaufLine::Kastenzahl> txt{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void()> rechtsklick_;
};
