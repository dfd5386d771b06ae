#include "industry/frmStahlwerk.h"

namespace {

const Auftragsentwurf Entwurf = {
    {"Stahlwerk", "Stahlwerk", 6495, 7935, 2520, 7080, true, true},
    Werk::Stahlwerk,
    21,
    {360, 960},
    {{101, 360, 5280},
     {101, 960, 5280},
     {127, 1680, 5280},
     {113, 2400, 5280},
     {127, 3120, 5280},
     {114, 3840, 5280},
     {128, 4560, 5280},
     {115, 5400, 5280}},
    std::nullopt,
    {{360, 1440, 5880}, {2400, 2880, 5880}, {3840, 4320, 5880}},
    1,
    {Auftragsentwurf::Ort{360, 5880}, Auftragsentwurf::Ort{0, 0}},
    {Auftragsentwurf::Ort{360, 6120}, Auftragsentwurf::Ort{0, 0}},
    Auftragsentwurf::Ort{360, 480},
    2655,
    false,
};

} // namespace

frmStahlwerk::frmStahlwerk() : Auftragsfenster(Entwurf) {}
