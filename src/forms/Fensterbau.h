#pragma once
// Small helpers every window of the game uses to build its controls in twips.

#include "forms/Schaltfläche.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <functional>

namespace forms {
class Form;
}

// A picture of Tarvo.lumo; a null picture when the container lacks it.
QPixmap Containerbild(int id);

// The hand of picture 201 as the mouse pointer over pictures and labels that answer a click.
QCursor Handzeiger();

// A label that answers a click of the left mouse button (goods pictures, food labels).
class Klickbeschriftung : public QLabel {
public:
    Klickbeschriftung(QWidget* eltern, std::function<void()> klick)
        : QLabel(eltern), klick_(std::move(klick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void()> klick_;
};

QLabel* Beschriftung(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe);
forms::Schaltfläche* Knopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe);
// The same with the colour feedback of the command buttons.
forms::Schaltfläche* Farbknopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe);

// A font asked for by name, with the style that Qt falls back on when it is not installed.
QFont Schrift(const char* name, double punkte, bool fett = false);

// Makes the font of a control smaller, in whole points, until its one-line text fits its width.
void SchriftEinpassen(QWidget* control, const QString& text);

// Puts the window in the middle of the screen.
void Zentrieren(forms::Form& f);

// For a window whose OK button is both its default and its cancel button: Enter and Esc press it.
// True when the key was one of them.
bool OKTaste(int KeyCode, QAbstractButton* ok);

// A line from (x1, y1) to (x2, y2), horizontal or vertical, `pixel` wide; it lets clicks through.
QWidget* Linie(QWidget* eltern, int x1, int y1, int x2, int y2, const QColor& farbe, int pixel = 1);

// A shortage line (Engpasslinie): red, 4 pixels, under the input it marks; hidden until an order
// falls short of it.
QWidget* Engpasslinie(QWidget* eltern, int left, int top, int breite);
