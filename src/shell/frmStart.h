#pragma once
// The splash window: tests the required files, empties the working files, and opens the main menu,
// ticking off each step.

#include "forms/Form.h"

#include <QLabel>
#include <QTimer>
#include <array>

class frmStart : public forms::Form {
public:
    frmStart();
    void Form_Load() override;
    void Timer_Timer();

    QLabel* lblTarvo;
    QLabel* lblGeduld;
    std::array<QLabel*, 5> Label{}; // 1..4: the steps
    std::array<QLabel*, 5> Image{}; // 1..4: their marks
    QTimer* Timer;

private:
    void SchrittErledigt(int schritt);
    // Shows the message and ends the program.
    void Abbrechen(const std::string& text, const char* titel);
};
