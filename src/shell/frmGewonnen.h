#pragma once
// The victory window. "Speichern" asks the end check to save the won game and play on.

#include "shell/Endfenster.h"

class frmGewonnen : public Endfenster {
public:
    frmGewonnen();

    // GewonnenSpeichern: the end check then saves and lets the game go on.
    void cmdSpeichern_Click();

    QLabel* lblGlückwunsch;
    forms::Schaltfläche* cmdSpeichern;
};
