#pragma once
// Small helpers the shell's windows share to build their controls in twips.

#include "forms/Schaltfläche.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <vector>

namespace forms {
class Form;
}

// A picture of Tarvo.lumo; a null picture when the container lacks it.
QPixmap Containerbild(int id);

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

// The layout the splash and the closing window share: a raised border, the title "Tarvo v" and a
// framed list of steps, each with a mark that stays hidden until its step is done, plus the
// one-shot timer (1 ms) that runs the steps. Label[i] and Image[i] count the steps from 1.
struct Schrittliste {
    QLabel* lblTarvo = nullptr;
    QLabel* lblGeduld = nullptr;
    std::vector<QLabel*> Label, Image; // index 0 unused
    QTimer* Timer = nullptr;

    // Appends the version and the words of the window to "Tarvo v" ("1.3 wird geladen!").
    void VersionZeigen(const char* wie);
};
Schrittliste SchrittfensterBauen(forms::Form& f, int höhe, const std::vector<const char*>& schritte);
