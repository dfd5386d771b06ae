#include "industry/frmBekleidungsfabrik.h"

namespace {
const Auftragsentwurf Entwurf =
    Einreglerentwurf("Bekleidungsfabrik", Werk::Bekleidungsfabrik, 9, {101, 101, 127, 107, 107, 128, 108});
}

frmBekleidungsfabrik::frmBekleidungsfabrik() : Auftragsfenster(Entwurf) {}
