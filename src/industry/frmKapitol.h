#pragma once
// The capitol: at most two ungelernte Arbeiter a turn, each for 1 Nahrungsmittel, 1 Bekleidung and
// 1 Möbel, without labour.

#include "industry/Auftragsfenster.h"

class frmKapitol : public Auftragsfenster {
public:
    frmKapitol();
};
