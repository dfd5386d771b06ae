#pragma once
// The expansion dialog "Fabrik erweitern", modal: what an expansion needs, 5 Stahl and 5 Bauholz,
// with a red line under each unit the stocks lack. "Erweitern" answers "1" in the main window's Tag;
// "Abbrechen", Esc and the close box leave it as it is. The asking factory window acts on the answer.

#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "forms/Strich.h"

#include <QLabel>
#include <array>

class frmFE : public forms::Form {
public:
    frmFE();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Fabrik erweitern"; }

    void cmdErweitern_Click();
    void cmdAbbrechen_Click();
    // Any of the ten pictures: the need and the stocks into the main window's info line.
    void pic_Click();

    forms::Schaltfläche* cmdErweitern;
    forms::Schaltfläche* cmdAbbrechen;
    std::array<forms::Bildfeld*, 10> pic{}; // 0..4 Stahl, 5..9 Bauholz
    std::array<forms::Strich*, 10> Line{};  // Line1 … Line10, one under each picture
    QLabel* Label1;
};
