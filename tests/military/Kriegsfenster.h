#pragma once
// What the tests of the statistics, garrison and shipyard windows share: a new game on the small
// test map with all five enemies, and how a label reads.

#include "Spielaufbau.h"

#include <QColor>
#include <QLabel>
#include <string>

class Kriegsfenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        spiel() = NeuesTestspiel();
        laufzeit() = Laufzeit();
    }
};

inline std::string Text(const QLabel* l) {
    return l->text().toStdString();
}

// "Noch nötig:" above 0.
inline bool Dunkelrot(const QLabel* l) {
    return l->palette().color(QPalette::WindowText) == QColor(128, 0, 0);
}
