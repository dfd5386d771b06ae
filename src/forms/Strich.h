#pragma once
// The line control of the old runtime for the straight lines the windows draw: the red marker
// lines under a recipe and the separators. It runs from one point to another in twips, across or
// down, and is shown or hidden like any control.

#include <QColor>
#include <QWidget>

namespace forms {

class Strich : public QWidget {
public:
    // A horizontal or vertical line from (x1, y1) to (x2, y2), breite pixels wide, centred on them.
    Strich(QWidget* eltern, int x1, int y1, int x2, int y2, QColor farbe, int breite = 1);

    QColor Farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor farbe_;
};

// A red marker line, hidden until a step-down shows it.
Strich* Markierung(QWidget* eltern, int x1, int y1, int x2, int y2, int breite = 1);

} // namespace forms
