#pragma once
// The clothing factory: Bekleidung from Stoff.

#include "industry/Auftragsfenster.h"

class frmBekleidungsfabrik : public Auftragsfenster {
public:
    frmBekleidungsfabrik();
};
