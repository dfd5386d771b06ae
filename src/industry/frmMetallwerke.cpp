#include "industry/frmMetallwerke.h"

namespace {
const Auftragsentwurf Entwurf =
    Zweireglerentwurf("Metallwerke", Werk::Metallwerke, 14, {101, 101, 127, 115, 115, 128, 116, 117});
}

frmMetallwerke::frmMetallwerke() : Auftragsfenster(Entwurf) {}
