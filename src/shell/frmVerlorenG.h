#pragma once
// The defeat window shown when the money has fallen below zero.

#include "shell/Endfenster.h"

class frmVerlorenG : public Endfenster {
public:
    frmVerlorenG();
};
