#pragma once
// What the windows of both programs share: placing controls in twips, the hourglass and the colours
// of the pointer feedback. Inline and Qt only, so that the tutorial takes them without linking the
// window layer, which stands on the game's state.

#include "forms/Twips.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

namespace forms {

// The feedback of buttons and clickable labels: light red at rest, yellow under the pointer or with
// the focus, light green while pressed.
inline const QColor Hellgrün{0, 255, 0};
inline const QColor Hellrot{255, 0, 0};
inline const QColor Hellgelb{255, 255, 0};

// Places a control in its parent, in twips.
inline void Platzieren(QWidget* control, int left, int top, int breite, int höhe) {
    control->setGeometry(Px(left), Px(top), Px(breite), Px(höhe));
}

namespace sanduhr {
inline bool an = false;
}

// The hourglass over the whole program, and back to the normal pointer. A setting, not a stack:
// setting it twice and resetting it once leaves the normal pointer.
inline void Sanduhr() {
    if (sanduhr::an) return;
    sanduhr::an = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
inline void Normalzeiger() {
    if (!sanduhr::an) return;
    sanduhr::an = false;
    QGuiApplication::restoreOverrideCursor();
}
inline bool SanduhrAktiv() {
    return sanduhr::an;
}

// The hourglass for one handler: the normal pointer comes back on every way out.
class Sanduhrzeit {
public:
    Sanduhrzeit() { Sanduhr(); }
    ~Sanduhrzeit() { Ende(); }
    Sanduhrzeit(const Sanduhrzeit&) = delete;
    Sanduhrzeit& operator=(const Sanduhrzeit&) = delete;

    // The normal pointer before the scope ends, where a message or another window follows; the end
    // of the scope then leaves the pointer as it finds it.
    void Ende() {
        if (!läuft_) return;
        läuft_ = false;
        Normalzeiger();
    }

private:
    bool läuft_ = true;
};

} // namespace forms
