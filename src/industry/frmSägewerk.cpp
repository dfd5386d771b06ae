#include "industry/frmSägewerk.h"

namespace {

const Auftragsentwurf Entwurf = {
    {"Sägewerk", "Sägewerk", 6495, 8895, 2520, 8040, true, true},
    Werk::Sägewerk,
    19,
    {360, 960},
    {{101, 360, 5280},
     {101, 960, 5280},
     {127, 1680, 5280},
     {109, 2400, 5280},
     {109, 3000, 5280},
     {128, 3720, 5280},
     {110, 4440, 5280},
     {111, 5520, 5280}},
    Auftragsentwurf::Ort{5040, 5400},
    {{360, 1440, 5880}, {2400, 3480, 5880}, {360, 3840, 720}},
    1,
    {Auftragsentwurf::Ort{360, 5880}, Auftragsentwurf::Ort{360, 6840}},
    {Auftragsentwurf::Ort{360, 6120}, Auftragsentwurf::Ort{360, 7080}},
    Auftragsentwurf::Ort{360, 480},
    2655,
    false,
};

} // namespace

frmSägewerk::frmSägewerk() : Auftragsfenster(Entwurf) {}
