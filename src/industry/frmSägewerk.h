#pragma once
// The sawmill: Bauholz and Papier from Holz, sharing one capacity.

#include "industry/Auftragsfenster.h"

class frmSägewerk : public Auftragsfenster {
public:
    frmSägewerk();
};
