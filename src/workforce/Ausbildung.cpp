#include "workforce/Ausbildung.h"

#include "forms/Zahlen.h"
#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <string>

namespace {

// A deficit (money below 0 after a victory played on) blocks a rise but never takes back what is
// paid, so the floor is the booked count.
forms::Abstufung Ausbilden(std::span<const forms::Grenze> grenzen, int32_t& auftrag, const char* meldename,
                           int64_t wunsch, int64_t gebucht, Meldungen& ll) {
    const forms::Abstufung a =
        forms::Abstufen({wunsch, gebucht, auftrag, forms::Untergrenze::Gebucht}, grenzen);
    if (a.geändert) ll.Dazu(std::string(meldename) + "-Ausbildung:", a.wert);
    Setzen(auftrag, a.wert);
    forms::Buchen(grenzen, a.buchen);
    return a;
}

} // namespace

forms::Abstufung RohstoffarbeiterAusbilden(Spielzustand& s, Meldungen& ll, const Studiengang& st,
                                           int64_t wunsch, int64_t gebucht) {
    // Built here, so that each input is counted as it stands at this move.
    const forms::Grenze grenzen[] = {
        forms::Grenze::Eingänge({forms::Von(s.Arbeiter[Ausbildungsstufe::Meister], MeisterJeStudent),
                                 forms::Von(s.VerfügbareArbeitskräfte, ArbeitskräfteJeStudent)}),
        forms::Grenze::Eingänge({forms::Von(s.Lagerbestand[Ware::Papier], PapierJeStudent)}),
        forms::Grenze::Eingänge({forms::Von(s.Geld, st.Geld)})};
    return Ausbilden(grenzen, s.Rohstoffarbeiterausbildung[st.Gruppe], st.Meldename, wunsch, gebucht, ll);
}

forms::Abstufung ArbeiterAusbilden(Spielzustand& s, Meldungen& ll, const Lehrgang& l, int64_t wunsch,
                                   int64_t gebucht) {
    const forms::Grenze grenzen[] = {
        forms::Grenze::Eingänge(
            {forms::Von(s.Arbeiter[l.Vorstufe], 1), forms::Von(s.VerfügbareArbeitskräfte, l.Arbeitskräfte)}),
        forms::Grenze::Eingänge({forms::Von(s.Lagerbestand[Ware::Papier], l.Papier)}),
        forms::Grenze::Eingänge({forms::Von(s.Geld, l.Geld)})};
    return Ausbilden(grenzen, s.Arbeiterausbildung[l.Ziel], l.Meldename, wunsch, gebucht, ll);
}

namespace {

std::string Name(Ausbildungsstufe a) {
    constexpr const char* namen[] = {"ungelernter Arbeiter", "Facharbeiter", "Meister"};
    return Tabellenwert(namen, Nr(a));
}

std::string Klammer(int64_t zahl) {
    return " (" + forms::Text(zahl) + ")";
}

} // namespace

std::string Rezeptzeile(const Spielzustand& s, const Lehrgang& l) {
    return "1 " + Name(l.Vorstufe) + Klammer(s.Arbeiter[l.Vorstufe]) + " + " + forms::Text(l.Papier) +
           " Papier" + Klammer(s.Lagerbestand[Ware::Papier]) + " + " + forms::Text(l.Geld) + " Geld" +
           Klammer(s.Geld) + " = 1 " + Name(l.Ziel) + Klammer(s.Arbeiter[l.Ziel]);
}

std::string Wertzeile(Ausbildungsstufe a) {
    const int32_t einheiten = Arbeitskräfte(a);
    return "1 " + Name(a) + " = " + forms::Text(einheiten) +
           (einheiten == 1 ? " Arbeitskraft" : " Arbeitskräfte");
}
