#pragma once
// The defeat window shown when the player has no land unit and no warship left.

#include "shell/Endfenster.h"

class frmVerlorenE : public Endfenster {
public:
    frmVerlorenE();
};
