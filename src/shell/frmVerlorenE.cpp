#include "shell/frmVerlorenE.h"

frmVerlorenE::frmVerlorenE()
    : Endfenster(
          "Verloren!", "Verloren",
          {"Sie haben alle Militär - Einheiten und Kriegsschiffe verloren!", "Damit haben Sie verloren!"},
          360) {}
