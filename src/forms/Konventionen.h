#pragma once
// What the game's windows share: placing controls in twips, the hourglass, the background picture,
// staying on top.

class QWidget;

namespace forms {

class Form;

// Places a control in its window's client area, in twips.
void Platzieren(QWidget* control, int left, int top, int breite, int höhe);

// The hourglass over the whole program, and back to the normal pointer. A setting, not a stack:
// setting it twice and resetting it once leaves the normal pointer.
void Sanduhr();
void Normalzeiger();
bool SanduhrAktiv();

// The hourglass for one handler: the normal pointer comes back on every way out.
class Sanduhrzeit {
public:
    Sanduhrzeit() { Sanduhr(); }
    ~Sanduhrzeit() { Normalzeiger(); }
    Sanduhrzeit(const Sanduhrzeit&) = delete;
    Sanduhrzeit& operator=(const Sanduhrzeit&) = delete;
};

// Container picture 36 as the window's background when the player wants backgrounds.
void Hintergrund(Form& f);

// Keeps the window above the others unless the platform is 2 (as on Linux).
void ObenHalten(Form& f);

} // namespace forms
