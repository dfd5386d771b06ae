#include "shell/frmVerlorenG.h"

frmVerlorenG::frmVerlorenG()
    : Endfenster("Verloren!", "Verloren", {"Sie haben kein Geld mehr!", "Damit haben Sie verloren!"}, 360) {}
