#pragma once
// The furniture factory: Möbel from Bauholz.

#include "industry/Auftragsfenster.h"

class frmMöbelfabrik : public Auftragsfenster {
public:
    frmMöbelfabrik();
};
