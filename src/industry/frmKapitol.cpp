#include "industry/frmKapitol.h"

namespace {

const Auftragsentwurf Entwurf = {
    {"Kapitol", "Kapitol", 6495, 7335, 2520, 6480, true, true},
    Werk::Kapitol,
    12,
    {360, 360},
    {{122, 360, 4680},
     {127, 1080, 4680},
     {108, 1800, 4680},
     {127, 2520, 4680},
     {112, 3240, 4680},
     {129, 3960, 4680},
     {102, 4680, 4680}},
    std::nullopt,
    {{360, 840, 5280}, {1800, 2280, 5280}, {3240, 3720, 5280}},
    1,
    {Auftragsentwurf::Ort{360, 5280}, Auftragsentwurf::Ort{0, 0}},
    {Auftragsentwurf::Ort{360, 5520}, Auftragsentwurf::Ort{0, 0}},
    std::nullopt,
    0,
    false,
};

} // namespace

frmKapitol::frmKapitol() : Auftragsfenster(Entwurf) {}
