#pragma once
// The splash and the closing window: one layout of steps with their marks.

#include "forms/Fensterbau.h"

#include <QLabel>
#include <QTimer>
#include <vector>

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
