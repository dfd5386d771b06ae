#include "industry/frmRangierbahnhof.h"

namespace {

const Auftragsentwurf Entwurf = {
    {"Rangierbahnhof", "Rangierbahnhof", 6495, 7815, 2520, 6960, true, true},
    Werk::Rangierbahnhof,
    18,
    {360, 840},
    {{101, 360, 5160},
     {101, 960, 5160},
     {127, 1680, 5160},
     {115, 2400, 5160},
     {127, 3120, 5160},
     {110, 3840, 5160},
     {129, 4560, 5160},
     {126, 5280, 5160}},
    std::nullopt,
    {{360, 1440, 5760}, {2400, 2880, 5760}, {3840, 4320, 5760}},
    4,
    {Auftragsentwurf::Ort{360, 5760}, Auftragsentwurf::Ort{0, 0}},
    {Auftragsentwurf::Ort{360, 6000}, Auftragsentwurf::Ort{0, 0}},
    Auftragsentwurf::Ort{360, 360},
    4935,
    true,
};

} // namespace

frmRangierbahnhof::frmRangierbahnhof() : Auftragsfenster(Entwurf) {}
