#pragma once
// Small helpers every window of the game uses to build its controls in twips.

#include "forms/Schaltfläche.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <cstdint>
#include <string>

namespace forms {

class Form;

// A game text, or a number as the controls show it: plain decimal, a minus sign, no blank.
inline QString Anzeigetext(const std::string& text) {
    return QString::fromStdString(text);
}
QString Anzeigetext(int64_t zahl);

// A picture of Tarvo.lumo; a null picture when the container lacks it.
QPixmap Containerbild(int id);

QLabel* Beschriftung(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe);
Schaltfläche* Knopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe);
// The same with the colour feedback of the command buttons.
Schaltfläche* Farbknopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe);

// A font asked for by name, with the style that Qt falls back on when it is not installed.
QFont Schrift(const char* name, double punkte, bool fett = false);

// Makes the font of a control smaller, in whole points, until its one-line text fits its width.
void SchriftEinpassen(QWidget* control, const QString& text);

// Puts the window in the middle of the screen.
void Zentrieren(Form& f);

} // namespace forms
