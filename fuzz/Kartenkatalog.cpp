// The map catalogue: every entry checked as the reader checks it; an entry that passes, written
// out as the catalogue stores it and read back, is the same map; the lookups by name and number
// find what the listing holds.

#include "shell/Kartenkatalog.h"
#include "Fuzzhilfe.h"

namespace {

bool Gleich(const Karte& a, const Karte& b) {
    return a.Name == b.Name && a.Art == b.Art && a.Breite == b.Breite && a.Höhe == b.Höhe &&
           a.Zusatzwert == b.Zusatzwert && a.Felder == b.Felder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const Kartenkatalog katalog = Kartenkatalog::AusText(Eingabe(daten, größe));
    const auto& einträge = katalog.Einträge();
    for (size_t k = 0; k < einträge.size() && k < 16; ++k) {
        const Katalogeintrag& e = einträge[k];
        Prüfen(katalog.NachNummer(static_cast<int>(k + 1)) == &e, "Nummer und Liste sind uneins");
        const Katalogeintrag* gefunden = katalog.NachName(e.Name);
        Prüfen(gefunden && gefunden->Name == e.Name && gefunden <= &e, "der Name findet nicht den ersten");
        const Kartenprüfung p = KartePrüfen(e);
        Prüfen(p.Gelesen.has_value() != !p.Fehler.empty(), "weder Karte noch Grund");
        if (!p) continue;
        const Karte& karte = *p.Gelesen;
        Prüfen(karte.Felder.size() == static_cast<size_t>(karte.Breite) * karte.Höhe, "Feldzahl falsch");
        (void)MarkenVon(karte);
        if (karte.Art == Kartenart::Sonstige) continue;
        const Kartenkatalog zurück = Kartenkatalog::AusText(EintragText(karte));
        Prüfen(zurück.KartenZählen() == 1, "ein Eintrag wird zu mehreren");
        const Kartenprüfung wieder = KartePrüfen(zurück.Einträge().front());
        Prüfen(wieder && Gleich(*wieder.Gelesen, karte), "geschrieben und gelesen ist eine andere Karte");
    }
    return 0;
}
