#pragma once
// The tutorial's fonts and how much room a text takes in them. The page builder measures with the
// same functions as the pages draw, so that a text that passed the build fits on the screen.

#include <QFont>
#include <QSize>
#include <QString>

namespace tutorial {

// "MS Sans Serif" as the layout asks; where it is missing Qt takes the desktop's sans serif.
QFont Schrift(double punkte, bool fett, bool unterstrichen = false);

// The fonts of a page: its title and its text labels.
QFont Titelschrift();
QFont Textschrift();

// The size a text takes when it wraps at word boundaries within the width (pixels), as a
// word-wrapping label draws it; wider than the width when a single word does not fit.
QSize Textgröße(const QFont& schrift, int breite, bool mittig, const QString& text);

} // namespace tutorial
