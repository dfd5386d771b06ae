#include "main/Abteilungsanschlüsse.h"

#include "industry/Gebäudehaken.h"
#include "main/Spielstandfenster.h"
#include "main/frmHaupt.h"
#include "military/frmGarnison.h"
#include "military/frmSchiffswerft.h"
#include "shell/Hauptfensterhaken.h"
#include "state/Spielzustand.h"
#include "trade/frmTransportwesen.h"
#include "workforce/Nachbarfenster.h"
#include "workforce/frmBerufsschule.h"
#include "workforce/frmEa.h"
#include "workforce/frmUniversität.h"

void AbteilungsfensterAnschließen() {
    GebäudeEintragen<frmUniversität>(Gebäude::Universität);
    GebäudeEintragen<frmBerufsschule>(Gebäude::Berufsschule);
    GebäudeEintragen<frmGarnison>(Gebäude::Garnison);
    GebäudeEintragen<frmSchiffswerft>(Gebäude::Schiffswerft);
    Auflösungsdialog() = [] { forms::ShowModal<frmEa>(); };
    // After a disbanding the window starts afresh on "Bereits vorhanden", so its counts, maxima and
    // assignments follow the new numbers.
    nachbarfenster().GarnisonNeuÖffnen = [] {
        forms::Unload<frmGarnison>();
        forms::Show<frmGarnison>();
    };
    nachbarfenster().SchiffswerftNeuÖffnen = [] {
        forms::Unload<frmSchiffswerft>();
        forms::Show<frmSchiffswerft>();
    };
    nachbarfenster().TransportwesenSchließen = [] { forms::Unload<frmTransportwesen>(); };

    hauptfensterhaken().SpielstandLaden = SpielstandLaden;
    hauptfensterhaken().NachLadenZeigen = [] {
        if (frmHaupt* haupt = forms::Show<frmHaupt>()) {
            haupt->Übersichtgenerieren();
            haupt->LagerbeständeAktualisieren();
        }
    };
    hauptfensterhaken().NeuesSpielZeigen = [] {
        frmHaupt* haupt = forms::Show<frmHaupt>();
        if (!haupt) return;
        for (Feind k : Alle<Feind>())
            if (spiel().FeindVorhanden[k] == 0) haupt->AngriffsknöpfeSperren(k);
    };
}
