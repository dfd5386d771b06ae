// The picture container's directory: the lookup in memory, the lookup in the file and the start-up
// check must agree on every id the directory names, and an item never reaches past the file.

#include "Fuzzhilfe.h"
#include "resources/Lumoformat.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const std::string_view container = Eingabe(daten, größe);
    const auto datei = Schreiben("verzeichnis.lumo", container);
    const std::vector<int32_t> ids = lumo::Verzeichnis(container);
    for (size_t k = 0; k < ids.size() && k < 64; ++k) {
        const int32_t id = ids[k];
        const auto imSpeicher = lumo::EintragLesen(container, id);
        Prüfen(imSpeicher == lumo::EintragLesen(datei, id), "Speicher und Datei lesen anders");
        Prüfen(!imSpeicher || imSpeicher->size() <= größe, "Eintrag länger als die Datei");
        const auto grund = lumo::VerzeichnisPrüfen(datei, {id});
        Prüfen(grund.has_value() != imSpeicher.has_value(), "Prüfung und Lesen sind uneins");
        Prüfen(!grund || !grund->ends_with(" fehlt."), "das Verzeichnis nennt ein Bild, das fehlen soll");
    }
    // An id the directory does not name is found nowhere.
    for (int32_t id : {0, 36, 999999999})
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            Prüfen(!lumo::EintragLesen(container, id), "ein Bild außerhalb des Verzeichnisses");
    return 0;
}
