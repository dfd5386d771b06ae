#pragma once
// The closing window: deletes the working files of the run, closes the main menu and ends the
// program, ticking off its two steps.

#include "forms/Form.h"
#include "shell/Schrittfenster.h"

class frmEnde : public forms::Form, public Schrittliste {
public:
    frmEnde();
    void Form_Load() override;
    void Timer_Timer();
};
