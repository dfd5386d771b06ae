// The line scrambler and what reads its lines: any text scrambles and unscrambles to itself; a line
// that unscrambles scrambles again to one that unscrambles the same; the high-score order lists
// every line once; a company list that passes its check draws five different names from it.

#include "Fuzzhilfe.h"
#include "platform/Zufall.h"
#include "savegame/Code.h"
#include "shell/Firmenliste.h"
#include "shell/Punkteliste.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <set>

namespace {

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            std::string z(text.substr(anfang, i - anfang));
            if (!z.empty() && z.back() == '\r') z.pop_back();
            zeilen.push_back(std::move(z));
            anfang = i + 1;
        }
    return zeilen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const std::string_view text = Eingabe(daten, größe);
    plattform::Uhrzufall salz(größe);
    Code code(salz);

    if (text.size() <= static_cast<size_t>(Code::HöchsteLänge))
        Prüfen(code.Decodieren(code.Codieren(text, Codierungszahl), Codierungszahl) == text,
               "ein Text kommt verändert zurück");

    const std::string unlesbar = code.Decodieren("x", Codierungszahl);
    std::vector<std::string> zeilen = Zeilen(text);
    if (zeilen.size() > 64) zeilen.resize(64);
    std::vector<std::string> klar;
    for (const auto& z : zeilen) {
        const std::string d = code.Decodieren(z, Codierungszahl);
        klar.push_back(d);
        if (d == unlesbar) continue;
        Prüfen(code.Decodieren(code.Codieren(d, Codierungszahl), Codierungszahl) == d,
               "eine gelesene Zeile kommt verändert zurück");
    }

    std::vector<std::string> liste = PunktelisteOrdnen(klar);
    std::vector<std::string> vorher = klar;
    std::sort(liste.begin(), liste.end());
    std::sort(vorher.begin(), vorher.end());
    Prüfen(liste == vorher, "die Bestenliste verliert oder verdoppelt Zeilen");

    const Firmenprüfung firmen = FirmenlistePrüfen(zeilen);
    if (firmen.Liste) {
        Spielzustand s;
        FirmennamenZiehen(s, *firmen.Liste, salz);
        std::set<std::string> gezogen;
        for (int i = 1; i <= 5; ++i) {
            gezogen.insert(s.Firmennamen[i]);
            const auto& namen = firmen.Liste->Namen;
            Prüfen(std::find(namen.begin(), namen.end(), s.Firmennamen[i]) != namen.end(),
                   "ein fremder Name");
        }
        Prüfen(gezogen.size() == 5, "zwei Gesellschaften mit demselben Namen");
    }
    return 0;
}
