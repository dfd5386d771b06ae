#pragma once
// The metal works: Eisenwaren and Waffen from Stahl, sharing one capacity.

#include "industry/Auftragsfenster.h"

class frmMetallwerke : public Auftragsfenster {
public:
    frmMetallwerke();
};
