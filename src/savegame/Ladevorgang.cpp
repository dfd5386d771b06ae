#include "savegame/Ladevorgang.h"

#include "platform/Hilfe.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "savegame/Code.h"
#include "savegame/Ladefenster.h"
#include "savegame/Speichervorgang.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandübernahme.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <filesystem>

std::string KeinSpielstandText(const std::string& name, int64_t zeile, const std::string& grund) {
    return "Die Datei „" + name + "“ ist kein gültiger Spielstand (Zeile " + std::to_string(zeile) + ": " +
           grund + "). Es wurde nichts geladen.";
}

bool SpielLadenAusführen(Ladefenster& fenster) {
    const std::filesystem::path pfad =
        plattform::host().ÖffnenDialog(plattform::Programmordner().string(), Spielstandfilter);
    if (pfad.empty()) {
        fenster.NichtsGeladen();
        return false;
    }
    const auto inhalt = plattform::DateiLesen(pfad);
    if (!inhalt) {
        plattform::HilfeZeigen(DateiFehltThema);
        fenster.NichtsGeladen();
        return false;
    }
    Spielstandlesung lesung = SpielstandLesen(*inhalt, code());
    if (!lesung) {
        plattform::host().Meldung(
            KeinSpielstandText(pfad.filename().string(), lesung.Fehler.Zeile, lesung.Fehler.Grund),
            plattform::Knöpfe::OK, plattform::Symbol::Ausruf, "Spiel laden");
        fenster.NichtsGeladen();
        return false;
    }

    SpielstandÜbernehmen(std::move(*lesung.Stand), spiel(), laufzeit());
    laufzeit().Warenbilder = 1;
    fenster.KartenfensterSchließen();
    fenster.AbteilungsfensterSchließen();
    fenster.AufträgeNachLadenPrüfen();
    fenster.HauptfensterEinstellen();
    return true;
}
