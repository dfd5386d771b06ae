#pragma once
// The splash window: tests the required files, empties the working files, and opens the main menu,
// ticking off each step.

#include "forms/Form.h"
#include "shell/Schrittfenster.h"

class frmStart : public forms::Form, public Schrittliste {
public:
    frmStart();
    void Form_Load() override;
    void Timer_Timer();

private:
    void SchrittErledigt(int schritt);
    // Shows the message and ends the program.
    void Abbrechen(const std::string& text, const char* titel);
};
