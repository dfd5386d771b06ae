#include "workforce/Ausbildung.h"

#include "platform/Zahlen.h"
#include "services/Bestellung.h"
#include "state/Spielzustand.h"

#include <string>

namespace {

// A deficit (money below 0 after a victory played on) blocks a rise but never takes back what is
// paid, so the floor is the booked count.
plattform::Abstufung Ausbilden(std::span<const plattform::Grenze> grenzen, int32_t& auftrag,
                               const char* meldename, int64_t wunsch, int64_t gebucht, Meldungen& ListLauf) {
    return Bestellen(grenzen, auftrag, wunsch, gebucht, plattform::Untergrenze::Gebucht,
                     std::string(meldename) + "-Ausbildung:", ListLauf);
}

} // namespace

plattform::Abstufung RohstoffarbeiterAusbilden(Spielzustand& s, Meldungen& ListLauf, const Studiengang& st,
                                               int64_t wunsch, int64_t gebucht) {
    // Built here, so that each input is counted as it stands at this move.
    const plattform::Grenze grenzen[] = {
        plattform::Grenze::Eingänge({plattform::Von(s.Arbeiter[Ausbildungsstufe::Meister], MeisterJeStudent),
                                     plattform::Von(s.VerfügbareArbeitskräfte, ArbeitskräfteJeStudent)}),
        plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Papier], PapierJeStudent)}),
        plattform::Grenze::Eingänge({plattform::Von(s.Geld, st.Geld)})};
    return Ausbilden(grenzen, s.Rohstoffarbeiterausbildung[st.Gruppe], st.Meldename, wunsch, gebucht,
                     ListLauf);
}

plattform::Abstufung ArbeiterAusbilden(Spielzustand& s, Meldungen& ListLauf, const Lehrgang& l,
                                       int64_t wunsch, int64_t gebucht) {
    const plattform::Grenze grenzen[] = {
        plattform::Grenze::Eingänge({plattform::Von(s.Arbeiter[l.Vorstufe], 1),
                                     plattform::Von(s.VerfügbareArbeitskräfte, l.Arbeitskräfte)}),
        plattform::Grenze::Eingänge({plattform::Von(s.Lagerbestand[Ware::Papier], l.Papier)}),
        plattform::Grenze::Eingänge({plattform::Von(s.Geld, l.Geld)})};
    return Ausbilden(grenzen, s.Arbeiterausbildung[l.Ziel], l.Meldename, wunsch, gebucht, ListLauf);
}

namespace {

std::string Name(Ausbildungsstufe a) {
    constexpr const char* namen[] = {"ungelernter Arbeiter", "Facharbeiter", "Meister"};
    return Tabellenwert(namen, Nr(a));
}

std::string Klammer(int64_t zahl) {
    return " (" + plattform::Text(zahl) + ")";
}

} // namespace

std::string Rezeptzeile(const Spielzustand& s, const Lehrgang& l) {
    return "1 " + Name(l.Vorstufe) + Klammer(s.Arbeiter[l.Vorstufe]) + " + " + plattform::Text(l.Papier) +
           " Papier" + Klammer(s.Lagerbestand[Ware::Papier]) + " + " + plattform::Text(l.Geld) + " Geld" +
           Klammer(s.Geld) + " = 1 " + Name(l.Ziel) + Klammer(s.Arbeiter[l.Ziel]);
}

std::string Wertzeile(Ausbildungsstufe a) {
    const int32_t einheiten = Arbeitskräfte(a);
    return "1 " + Name(a) + " = " + plattform::Text(einheiten) +
           (einheiten == 1 ? " Arbeitskraft" : " Arbeitskräfte");
}
