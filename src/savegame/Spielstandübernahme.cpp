#include "savegame/Spielstandübernahme.h"

#include "forms/Programmordner.h"
#include "services/Arbeitsdateien.h"
#include "savegame/Spielstandformat.h"
#include "services/Zeilenschreiber.h"
#include "services/Listendateien.h"
#include "state/Laufzeit.h"

Arbeitslisten ArbeitslistenLesen() {
    Arbeitslisten listen;
    for (size_t i = 0; i < Arbeitsdateien.size(); ++i)
        listen[i] = forms::ZeilenLesen(forms::Datei(Arbeitsdateien[i])).value_or(std::vector<std::string>{});
    return listen;
}

void ArbeitslistenSchreiben(const Arbeitslisten& listen) {
    for (size_t i = 0; i < Arbeitsdateien.size(); ++i) {
        auto datei = ListeÖffnen(Arbeitsdateien[i], forms::Modus::Output);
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
