#pragma once
// The tutorial's program-wide values and what its windows share: colours, fonts, placing in twips.
// Placing, the hourglass and the feedback colours are the game's window basics.

#include "forms/Fenstergrund.h"
#include "tutorial/Schrift.h"

#include <QColor>
#include <cstdint>

class QLabel;
class QWidget;

namespace tutorial {

struct Werte {
    int16_t Seite = 0;     // 0 = start menu, 1 to 64 = the page shown
    int16_t Plattform = 0; // set once by the frame window's start-up
};
Werte& werte();

// The pointer feedback of labels: normal, under the pointer, pressed.
using forms::Hellgrün;
using forms::Hellrot;
inline const QColor& Gelb = forms::Hellgelb;
inline const QColor Weiß{255, 255, 255};

// A label in white with no handlers: the pointer passes through it to what lies below.
QLabel* Weißtext(QWidget* parent, const QFont& schrift, const QString& text = {});

using forms::Platzieren;

// Widens a one-line label (about its centre, or to the right) when its text needs more room than
// its box: the boxes were made for the old font, and a wider face must not cut a title.
void Einpassen(QLabel* l, bool mittig = true);

// The platform id of the old version call. Linux counts as the NT family (2): no window of the
// tutorial is kept on top.
int16_t PlattformErmitteln();

} // namespace tutorial
