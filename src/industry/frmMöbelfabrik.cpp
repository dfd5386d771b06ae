#include "industry/frmMöbelfabrik.h"

namespace {

const Auftragsentwurf Entwurf = {
    {"Möbelfabrik", "Möbelfabrik", 6495, 7935, 2520, 7080, true, true},
    Werk::Möbelfabrik,
    15,
    {360, 960},
    {{101, 360, 5280},
     {101, 960, 5280},
     {127, 1680, 5280},
     {110, 2400, 5280},
     {110, 3000, 5280},
     {128, 3720, 5280},
     {112, 4440, 5280}},
    std::nullopt,
    {{360, 1440, 5880}, {2400, 3480, 5880}},
    1,
    {Auftragsentwurf::Ort{360, 5880}, Auftragsentwurf::Ort{0, 0}},
    {Auftragsentwurf::Ort{360, 6120}, Auftragsentwurf::Ort{0, 0}},
    Auftragsentwurf::Ort{360, 480},
    2655,
    false,
};

} // namespace

frmMöbelfabrik::frmMöbelfabrik() : Auftragsfenster(Entwurf) {}
