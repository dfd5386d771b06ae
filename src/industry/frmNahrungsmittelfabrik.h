#pragma once
// The food factory: Nahrungsmittel in pairs for this turn only, from labour, Getreide, Obst and
// Fisch or Fleisch. The slider's Max is worked out at opening; when nothing can be made and nothing
// is ordered the slider is switched off and red lines mark what is missing.

#include "forms/Auftragsregler.h"
#include "industry/Gebäudefenster.h"

#include <vector>

class frmNahrungsmittelfabrik : public Gebäudefenster {
public:
    frmNahrungsmittelfabrik();
    void Form_Load() override;

    // The order handler.
    void Slider_Change();
    // pic_Click and lbl_Click: the recipe line.
    void pic_Click();

    QLabel* Picture1;
    std::vector<forms::Bildfeld*> pic; // pic(0) … pic(12)
    forms::Bildfeld* lbl;              // "oder"
    std::vector<forms::Strich*> Line;  // Line1 labour, Line2 Getreide, Line3 Obst, Line4 Fisch and Fleisch
    QLabel* lblA;
    forms::Auftragsregler* Slider;
};
