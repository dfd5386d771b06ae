#include "main/Abteilungsanschlüsse.h"

#include "industry/Gebäudehaken.h"
#include "workforce/frmBerufsschule.h"
#include "workforce/frmEa.h"
#include "workforce/frmUniversität.h"

void AbteilungsfensterAnschließen() {
    GebäudeEintragen<frmUniversität>(Gebäude::Universität);
    GebäudeEintragen<frmBerufsschule>(Gebäude::Berufsschule);
    Auflösungsdialog() = [] { forms::ShowModal<frmEa>(); };
}
