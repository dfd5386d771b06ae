#include "industry/frmMöbelfabrik.h"

namespace {
const Auftragsentwurf Entwurf =
    Einreglerentwurf("Möbelfabrik", Werk::Möbelfabrik, 15, {101, 101, 127, 110, 110, 128, 112});
}

frmMöbelfabrik::frmMöbelfabrik() : Auftragsfenster(Entwurf) {}
