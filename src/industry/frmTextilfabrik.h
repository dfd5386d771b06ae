#pragma once
// The textile mill: Stoff from Baumwolle or Wolle, the fibre chosen by the mill.

#include "industry/Auftragsfenster.h"

class frmTextilfabrik : public Auftragsfenster {
public:
    frmTextilfabrik();
};
