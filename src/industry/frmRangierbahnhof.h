#pragma once
// The rail yard: wagons from Stahl and Bauholz, for this turn only. Its capacity grows by itself
// with the workforce; the turn end and the loader never open it, so its pictures always load.

#include "industry/Auftragsfenster.h"

class frmRangierbahnhof : public Auftragsfenster {
public:
    frmRangierbahnhof();
};
