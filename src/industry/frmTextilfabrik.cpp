#include "industry/frmTextilfabrik.h"

namespace {

const Auftragsentwurf Entwurf = {
    {"Textilfabrik", "Textilfabrik", 6495, 8655, 2520, 7800, true, true},
    Werk::Textilfabrik,
    22,
    {360, 960},
    {{101, 360, 5280},
     {101, 960, 5280},
     {127, 1680, 5280},
     {105, 2400, 5280},
     {105, 3000, 5280},
     {106, 4080, 5280},
     {106, 4680, 5280},
     {129, 5400, 5280},
     {107, 360, 6000}},
    Auftragsentwurf::Ort{3600, 5400},
    {{360, 1440, 5880}, {2400, 5160, 5880}},
    1,
    {Auftragsentwurf::Ort{360, 6600}, Auftragsentwurf::Ort{0, 0}},
    {Auftragsentwurf::Ort{360, 6840}, Auftragsentwurf::Ort{0, 0}},
    Auftragsentwurf::Ort{360, 480},
    2655,
    false,
};

} // namespace

frmTextilfabrik::frmTextilfabrik() : Auftragsfenster(Entwurf) {}
