// The help topic file: every topic it holds is found by its name (the first of that name, as the
// game asks for it), and the viewer's lookup, search, references and sort keys read any text.

#include "platform/Hilfedatei.h"
#include "Fuzzhilfe.h"
#include "Themenwahl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const auto datei = Schreiben("hilfe.dox", Eingabe(daten, größe));
    const std::vector<plattform::Hilfethema> themen = plattform::HilfedateiLesen(datei);
    for (size_t k = 0; k < themen.size() && k < 32; ++k) {
        const plattform::Hilfethema& t = themen[k];
        const plattform::Hilfethema* erstes = nullptr;
        for (const auto& u : themen)
            if (u.Name == t.Name) {
                erstes = &u;
                break;
            }
        Prüfen(plattform::HilfetextSuchen(themen, t.Name) == erstes->Text,
               "das Spiel findet einen anderen Text");
        Prüfen(ThemaFinden(themen, t.Name) != nullptr, "der Betrachter findet das Thema nicht");
        (void)Verweise(t.Text);
        (void)Sortierschlüssel(t.Name);
        const auto treffer = ThemenSuchen(themen, t.Name);
        Prüfen(!t.Name.empty() || treffer.size() == themen.size(), "ein leeres Wort findet nicht alles");
    }
    return 0;
}
