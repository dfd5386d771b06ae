#pragma once
// The steel works: Stahl from Kohle and Eisen.

#include "industry/Auftragsfenster.h"

class frmStahlwerk : public Auftragsfenster {
public:
    frmStahlwerk();
};
