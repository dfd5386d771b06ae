#pragma once
// The closing window: deletes the working files of the run, closes the main menu and ends the
// program, ticking off its two steps.

#include "forms/Form.h"

#include <QLabel>
#include <QTimer>
#include <array>

class frmEnde : public forms::Form {
public:
    frmEnde();
    void Form_Load() override;
    void Timer_Timer();

    QLabel* lblTarvo;
    QLabel* lblGeduld;
    std::array<QLabel*, 3> Label{}; // 1..2
    std::array<QLabel*, 3> Image{}; // 1..2
    QTimer* Timer;
};
