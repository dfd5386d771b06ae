#include "main/Spielende.h"

#include "main/Fensterdienste.h"
#include "services/Meldungen.h"
#include "state/Bezeichnungen.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

namespace {

// All land units, also those keeping order, and all warships, also the escorts.
bool HatStreitkräfte(const Spielzustand& s) {
    int64_t summe = 0;
    for (int32_t n : s.Einheiten) summe += n;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) summe += s.Schiffe[SchiffstypVon(t)];
    return summe != 0;
}

bool FeindHatStreitkräfte(const Spielzustand& s, int e) {
    for (const auto& typ : s.Feindeinheiten)
        if (typ[e] != 0) return true;
    for (const auto& typ : s.Feindschiffe)
        if (typ[e] != 0) return true;
    return false;
}

void SpielVerlassen(Rundenkontext& k) {
    k.s.Spielstatus = Spielstand::Vorbei;
    k.fenster.MenüZeigen();
    k.l.Rückkehrstatus = 1;
    k.fenster.HauptfensterSchließen();
    // Not the value before: left at 1 (or 2), a game loaded later from the menu would close its main
    // window without asking.
    k.l.Rückkehrstatus = 0;
}

} // namespace

void LandÜbergeben(Spielzustand& s, int e, int w) {
    const bool anSpieler = w == ParteiSpieler;
    const bool anFeind = w >= Nr(Feind::Schwarz) && w <= Nr(Feind::Braun) && w != e;
    if (!anSpieler && !anFeind) return;
    auto& karte = s.Kartenfelder;
    for (int32_t y = 1; y <= karte.Höhe(); ++y)
        for (int32_t x = 1; x <= karte.Breite(); ++x) {
            int32_t& feld = karte[x][y];
            const auto inhalt = FeldwertZerlegen(feld);
            if (!inhalt || inhalt->Besitzer != e) continue;
            feld = FeldwertBilden({w, inhalt->Art, 0});
        }
}

void SpielendePrüfen(Rundenkontext& k, std::optional<int> erste, std::optional<int> zweite) {
    Spielzustand& s = k.s;
    const bool vorherLaufend = s.Spielstatus == Spielstand::Läuft;

    const bool ohneStreitkräfte = !HatStreitkräfte(s);
    const bool ohneGeld = s.Geld < 0;
    if (ohneStreitkräfte) {
        k.ListLauf.Dazu("Sie haben Verloren, da Sie keine Militär-Einheiten und Kriegsschiffe mehr haben!");
        k.fenster.Normalzeiger();
        k.fenster.SchlachtfensterSchließen();
        k.fenster.VerlorenEZeigen();
    }
    if (ohneGeld) {
        k.ListLauf.Dazu("Sie haben Verloren, da Sie kein Geld mehr haben!");
        k.fenster.Normalzeiger();
        k.fenster.VerlorenGZeigen();
    }
    // A lost game is over here: the main window is gone, and a last enemy falling in the same battle
    // must not turn the defeat into a scored victory.
    if (ohneStreitkräfte || ohneGeld) {
        SpielVerlassen(k);
        return;
    }

    for (Feind f : Alle<Feind>()) {
        const int e = Nr(f);
        if (s.FeindAktiv[f] != 1 || FeindHatStreitkräfte(s, e)) continue;
        k.ListLauf.Dazu("Der Feind (" + std::string(Feindfarbe(f)) + ") ist ausgeschieden!");
        s.FeindAktiv[f] = 0;
        const int empfänger = erste && *erste == e ? zweite.value_or(-1) : erste.value_or(-1);
        LandÜbergeben(s, e, empfänger);
        k.fenster.AngriffsknöpfeSperren(f);
    }

    int aktiv = 0;
    for (int16_t a : s.FeindAktiv) aktiv += a;
    // A victory saved earlier in the same enemy turn is not shown and scored a second time.
    if (aktiv != 0 || !vorherLaufend) return;
    k.ListLauf.Dazu("Sie haben gewonnen!");
    s.AngegriffenMilitär.Füllen(1);
    s.AngegriffenSchiffe.Füllen(1);
    k.fenster.Normalzeiger();
    k.fenster.SchlachtfensterSchließen();
    k.fenster.GewonnenZeigen();
    k.fenster.PunktewertungZeigen();
    if (k.l.GewonnenSpeichern == 1) {
        // "Speichern" in the victory window: save and play on.
        k.l.GewonnenSpeichern = 0;
        s.Spielstatus = Spielstand::GewonnenWeiter;
        k.fenster.SpeicherbefehlAusführen();
    } else if (s.Spielstatus == Spielstand::Läuft) {
        SpielVerlassen(k);
    }
}
