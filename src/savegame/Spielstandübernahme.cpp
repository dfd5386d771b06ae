#include "savegame/Spielstandübernahme.h"

#include "platform/Programmordner.h"
#include "savegame/Spielstandformat.h"
#include "services/Arbeitsdateien.h"
#include "services/Listendateien.h"
#include "services/Zeilenschreiber.h"
#include "state/Laufzeit.h"

Arbeitslisten ArbeitslistenLesen() {
    Arbeitslisten listen;
    for (size_t i = 0; i < Arbeitsdateien.size(); ++i)
        listen[i] =
            plattform::ZeilenLesen(plattform::Datei(Arbeitsdateien[i])).value_or(std::vector<std::string>{});
    return listen;
}

void ArbeitslistenSchreiben(const Arbeitslisten& listen) {
    for (size_t i = 0; i < Arbeitsdateien.size(); ++i) {
        auto datei = ListeÖffnen(Arbeitsdateien[i], plattform::Modus::Output);
        if (!datei) continue;
        ZeilenSchreiben(*datei, listen[i]);
        datei->Schließen();
    }
}

void SpielstandÜbernehmen(Spielstandinhalt stand, Spielzustand& s, Laufzeit& l) {
    UngespeichertesBehalten(stand.Zustand, s);
    s = std::move(stand.Zustand);
    l.Spielstandversion = std::move(stand.Version);
    ArbeitslistenSchreiben(stand.Listen);
}
