#pragma once
// What the topic index and the general description share: a frameless modal window of 1024 x 768
// at the frame's top-left, a black strip above and one below (with "Zurück zum Menü"), an inner
// panel between them that two arrows scroll while held, and the 100 ms timer that moves it.

#include "tutorial/Rollen.h"

#include <QDialog>
#include <functional>

class QTimer;

namespace tutorial {

class Bildknopf;
class Klickfeld;

// A black area that takes the pointer for itself: it runs its move handler, if it has one, and
// passes nothing to the window below.
class Fläche : public QWidget {
public:
    explicit Fläche(QWidget* eltern);
    std::function<void()> MouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class Rollfenster : public QDialog {
public:
    // The panel lies at (600, 400) twips; its width and height, and the step per tick.
    Rollfenster(QWidget* rahmen, int innenBreite, int innenHöhe, int schritt);

    void Form_Load();
    void Form_MouseMove();
    void imgHoch_MouseDown();
    void imgHoch_MouseMove();
    void imgHoch_MouseUp();
    void imgRunter_MouseDown();
    void imgRunter_MouseMove();
    void imgRunter_MouseUp();
    void lblZzM_MouseMove();
    void lblZzM_MouseDown();
    void lblZzM_Click();
    void Unten_MouseMove(); // fraIndex2_MouseMove, fraAllgemein2_MouseMove
    void Timer_Timer();

    // Shows the window modally at the frame's top-left; returns when it has closed.
    void Zeigen();

    Fläche* Oben = nullptr;  // fraIndex1, fraAllgemein1
    Fläche* Unten = nullptr; // fraIndex2, fraAllgemein2
    Fläche* Innen = nullptr; // fraIndex, fraAllgemein: the panel that scrolls
    Klickfeld* lblZzM = nullptr;
    Bildknopf* imgHoch = nullptr;
    Bildknopf* imgRunter = nullptr;
    QTimer* Timer = nullptr;
    Rollen rollen;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QWidget* rahmen_;
};

} // namespace tutorial
