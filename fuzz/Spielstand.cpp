// The save-file reader: a refused file names a line inside it and a reason; an accepted one has a
// valid map, and its state and lists read back unchanged once written out again.

#include "Fuzzhilfe.h"

#include "platform/Zahlen.h"
#include "savegame/Code.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "state/Feldwert.h"
#include "state/Spielzustand.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const std::string_view text = Eingabe(daten, größe);
    const Spielstandlesung lesung = SpielstandLesen(text, code());
    if (!lesung) {
        const auto zeilen = std::count(text.begin(), text.end(), '\n') + 1;
        Prüfen(lesung.Fehler.Zeile >= 1 && lesung.Fehler.Zeile <= zeilen + 1,
               "die Zeile liegt nicht in der Datei");
        Prüfen(!lesung.Fehler.Grund.empty(), "eine Ablehnung ohne Grund");
        return 0;
    }
    const Spielzustand& s = lesung.Stand->Zustand;
    for (int32_t x = 1; x <= s.Kartenbreite; ++x)
        for (int32_t y = 1; y <= s.Kartenhöhe; ++y)
            Prüfen(IstFeldwert(s.Kartenfelder[x][y]), "ein Feld ohne Feldwert");
    const Spielstandlesung wieder = SpielstandLesen(SpielstandText(s, lesung.Stand->Listen, code()), code());
    Prüfen(static_cast<bool>(wieder), "geschrieben und nicht wieder lesbar");
    // The names lose their outer blanks on the way; everything else comes back as it was.
    Spielzustand erwartet = s;
    erwartet.Kartenname = plattform::Trim(erwartet.Kartenname);
    for (std::string& name : erwartet.Firmennamen) name = plattform::Trim(name);
    Prüfen(wieder.Stand->Zustand == erwartet, "geschrieben und gelesen ein anderer Zustand");
    Prüfen(wieder.Stand->Listen == lesung.Stand->Listen, "geschrieben und gelesen andere Listen");
    return 0;
}
