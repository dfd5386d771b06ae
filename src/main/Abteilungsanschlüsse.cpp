#include "main/Abteilungsanschlüsse.h"

#include "industry/Gebäudehaken.h"
#include "trade/frmTransportwesen.h"
#include "workforce/Nachbarfenster.h"
#include "workforce/frmBerufsschule.h"
#include "workforce/frmEa.h"
#include "workforce/frmUniversität.h"

void AbteilungsfensterAnschließen() {
    GebäudeEintragen<frmUniversität>(Gebäude::Universität);
    GebäudeEintragen<frmBerufsschule>(Gebäude::Berufsschule);
    Auflösungsdialog() = [] { forms::ShowModal<frmEa>(); };
    nachbarfenster().TransportwesenSchließen = [] { forms::Unload<frmTransportwesen>(); };
}
