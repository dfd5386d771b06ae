#include "industry/frmSägewerk.h"

namespace {
const Auftragsentwurf Entwurf =
    Zweireglerentwurf("Sägewerk", Werk::Sägewerk, 19, {101, 101, 127, 109, 109, 128, 110, 111});
}

frmSägewerk::frmSägewerk() : Auftragsfenster(Entwurf) {}
