// The turn end: its order, its flags, its early return, and one busy turn line by line.

#include "Spielaufbau.h"

#include "main/Rundenende.h"

#include <gtest/gtest.h>

namespace {

using Zeilen = std::vector<std::string>;

// The draws of a turn end in which nothing happens by chance: no event due next time, a rate of 5,
// prices and share prices still (up by 1 %), no growth, no battle drawn.
struct Ruhig {
    bool handelskrieg = true, nachEndprüfung = true, feindzug = true, schlachtziehung = false;
};
void RuhigeWürfe(Testrunde& t, Ruhig r = {}) {
    if (r.handelskrieg) t.Würfe({0.9999});
    t.Würfe({0.0});
    for (int i = 0; i < 21; ++i) t.Würfe({Wurf(5, 11)});
    for (int i = 0; i < 5; ++i) t.Würfe({0.0, 0.75});
    if (!r.nachEndprüfung) return;
    t.Würfe({0.9999});
    if (!r.feindzug) return;
    for (int i = 0; i < 10; ++i) t.Würfe({Hundert(100)});
    if (r.schlachtziehung) t.Würfe({Hundert(100), Hundert(100)});
}

void RundeBeenden(Testrunde& t) {
    auto k = t.Kontext();
    ::RundeBeenden(k);
}

} // namespace

TEST(Rundenende, QuietTurnCallsTheWindowsInOrder) {
    Testrunde t;
    RuhigeWürfe(t);
    RundeBeenden(t);
    EXPECT_EQ(t.zufall.Übrig(), 0u);
    EXPECT_EQ(t.fenster.Aufrufe,
              (Zeilen{"Sanduhr", "Industrie schließen", "Abteilungsmarken", "Handelsbuch schließen",
                      "Normalzeiger", "Handelsbuch modal", "Sanduhr", "Fabrikaufträge", "Marktaufträge",
                      "Lagerbestände", "Labels 199625 2", "Knöpfe an schwarz", "Knöpfe an violett",
                      "Knöpfe an rot", "Knöpfe an orange", "Knöpfe an braun", "Normalzeiger"}));
    EXPECT_EQ(t.s.Runde, 2);
    // Between two turn ends the flags rest.
    EXPECT_EQ(t.l.AutoSpeichernLäuft, 0);
    EXPECT_EQ(t.s.HandelsbuchRunde, 0);
    EXPECT_EQ(t.l.Rundenabschluss, 0);
    EXPECT_EQ(t.l.Warenbilder, 1);
    // A share-price line was appended for each company.
    EXPECT_EQ(t.ordner.Lesen("kurse1.lst"), plattform::Text(t.s.Kursverlauf[1][2]) + "\r\n");
}

TEST(Rundenende, Autosave) {
    struct Fall {
        int16_t an, zähler;
        bool gespeichert;
        int16_t nachher;
    };
    const Fall fälle[] = {{1, 4, true, 0}, {1, 3, false, 4}, {0, 4, false, 4}};
    for (const Fall& f : fälle) {
        Testrunde t;
        t.s.AutoSpeichern = f.an;
        t.s.AutoSpeichernIntervall = 5;
        t.s.AutoSpeichernZähler = f.zähler;
        t.s.Transport[Transportgut::Gold] = 3;
        const Spielzustand vorher = t.s;
        bool zustandVorher = false;
        int16_t läuft = 0;
        t.fenster.BeiAutosave = [&] {
            // The autosave holds the state before the turn end, the counter apart.
            Spielzustand jetzt = t.s;
            jetzt.AutoSpeichernZähler = vorher.AutoSpeichernZähler;
            zustandVorher = jetzt == vorher;
            läuft = t.l.AutoSpeichernLäuft;
        };
        RuhigeWürfe(t);
        RundeBeenden(t);
        EXPECT_EQ(t.fenster.Aufgerufen("Autosave"), f.gespeichert) << f.zähler;
        if (f.gespeichert) {
            EXPECT_EQ(t.fenster.Aufrufe[1], "Autosave");
            EXPECT_TRUE(zustandVorher);
            EXPECT_EQ(läuft, 1);
        }
        EXPECT_EQ(t.s.AutoSpeichernZähler, f.nachher) << f.zähler;
        EXPECT_EQ(t.l.AutoSpeichernLäuft, 0);
    }
}

TEST(Rundenende, StatementShowsTheTurnBeforeSalesAndUpkeep) {
    Testrunde t;
    t.s.Geld = 0;
    t.s.SonstigerSaldo = 1000; // the market took 1000 during the turn
    t.s.Transport[Transportgut::Gold] = 10;
    t.s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold] = 10;
    t.s.NVerkauf[Rohware::Kohle] = 1;
    t.s.NPreis[Rohware::Kohle] = 500;
    int32_t geldImAbschluss = -1, saldoImAbschluss = 0;
    int16_t rundeImAbschluss = -1;
    t.fenster.BeiAbschluss = [&] {
        geldImAbschluss = t.s.Geld;
        saldoImAbschluss = t.s.SonstigerSaldo;
        rundeImAbschluss = t.s.HandelsbuchRunde;
    };
    RuhigeWürfe(t);
    RundeBeenden(t);
    // Gold before anything else; sales and upkeep only after the statement.
    EXPECT_EQ(geldImAbschluss, 2000);
    EXPECT_EQ(saldoImAbschluss, -1000);
    EXPECT_EQ(rundeImAbschluss, 1);
    // 2000 + 500 sales − 375 upkeep of the land units; both warships escort and cost nothing.
    EXPECT_EQ(t.s.Geld, 2125);
    EXPECT_EQ(t.s.SonstigerSaldo, t.s.Geld);
}

TEST(Rundenende, UpkeepLeavesTheMoneyAfterTheSales) {
    Testrunde t;
    t.s.Geld = 0;
    t.s.Einheiten.Füllen(0);
    t.s.Ordnungseinheiten.Füllen(0);
    t.s.Einheiten[Einheitentyp::Grenadiere] = 4; // 300
    t.s.NVerkauf[Rohware::Kohle] = 1;
    t.s.NPreis[Rohware::Kohle] = 500;
    RuhigeWürfe(t);
    RundeBeenden(t);
    EXPECT_EQ(t.s.Geld, 200);
    EXPECT_EQ(t.s.Spielstatus, Spielstand::Läuft);
}

TEST(Rundenende, FlagsWhileTheOrdersAreBookedAgain) {
    for (bool angekreuzt : {false, true}) {
        Testrunde t;
        t.fenster.KeineGeräusche = angekreuzt;
        t.fenster.KeinHintergrund = angekreuzt;
        Laufzeit während;
        Spielzustand zustand;
        t.fenster.BeiNeubuchung = [&] {
            während = t.l;
            zustand = t.s;
        };
        RuhigeWürfe(t);
        RundeBeenden(t);
        EXPECT_EQ(während.Rundenabschluss, 1);
        EXPECT_EQ(während.Warenbilder, 0);
        EXPECT_EQ(zustand.Hintergrund, 0);
        EXPECT_EQ(zustand.Geräusche, 0);
        EXPECT_EQ(zustand.HandelsbuchRunde, 0);
        EXPECT_EQ(zustand.Runde, 2); // the new turn's orders are booked
        EXPECT_EQ(t.s.Geräusche, angekreuzt ? 0 : 1);
        EXPECT_EQ(t.s.Hintergrund, angekreuzt ? 0 : 1);
    }
}

TEST(Rundenende, MarksAndOneTurnOrdersAreCleared) {
    Testrunde t;
    t.s.AbteilungBesucht.Füllen(1);
    t.s.GebäudeBesucht.Füllen(1);
    t.s.Schiffbau[Schiffstyp::Fregatten] = 1;
    t.s.Einheitenausbildung[Einheitentyp::Husaren] = 1;
    t.s.Rohstoffarbeiterausbildung[Arbeitergruppe::Angler] = 1;
    t.s.Arbeiterausbildung[Ausbildungsstufe::Facharbeiter] = 1;
    t.s.Erweiterung[Fabrik::Stahlwerk] = 1;
    t.s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel] = 2;
    t.s.Fabrikproduktion[Fabrikprodukt::Waggons] = 2;
    t.s.VerbrauchFisch = 1;
    t.s.VerbrauchFleisch = 1;
    // These stand.
    t.s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
    t.s.Fabrikproduktion[Fabrikprodukt::Stoff] = 2;
    t.s.VerbrauchWolle = 3;
    t.s.VerbrauchBaumwolle = 3;
    t.s.NKauf[Rohware::Holz] = 4;
    t.s.FVerkauf[Fertigware::Möbel] = 1;
    t.s.Transport[Transportgut::Getreide] = 5;
    RuhigeWürfe(t);
    RundeBeenden(t);
    for (int16_t m : t.s.AbteilungBesucht) EXPECT_EQ(m, 0);
    for (int16_t m : t.s.GebäudeBesucht) EXPECT_EQ(m, 0);
    EXPECT_EQ(t.s.Schiffbau[Schiffstyp::Fregatten], 0);
    EXPECT_EQ(t.s.Einheitenausbildung[Einheitentyp::Husaren], 0);
    EXPECT_EQ(t.s.Rohstoffarbeiterausbildung[Arbeitergruppe::Angler], 0);
    EXPECT_EQ(t.s.Arbeiterausbildung[Ausbildungsstufe::Facharbeiter], 0);
    EXPECT_EQ(t.s.Erweiterung[Fabrik::Stahlwerk], 0);
    EXPECT_EQ(t.s.Kapazität[Fabrik::Stahlwerk], 7);
    EXPECT_EQ(t.s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel], 0);
    EXPECT_EQ(t.s.Fabrikproduktion[Fabrikprodukt::Waggons], 0);
    EXPECT_EQ(t.s.VerbrauchFisch, 0);
    EXPECT_EQ(t.s.VerbrauchFleisch, 0);
    EXPECT_EQ(t.s.Fabrikproduktion[Fabrikprodukt::Bauholz], 2);
    // The fibre counters stand too, and the re-booking makes them describe the new turn's cloth.
    EXPECT_EQ(t.s.Fabrikproduktion[Fabrikprodukt::Stoff], 2);
    EXPECT_EQ(t.s.VerbrauchBaumwolle, 4);
    EXPECT_EQ(t.s.VerbrauchWolle, 0);
    EXPECT_EQ(t.s.NKauf[Rohware::Holz], 4);
    EXPECT_EQ(t.s.FVerkauf[Fertigware::Möbel], 1);
    EXPECT_EQ(t.s.Transport[Transportgut::Getreide], 5);
}

TEST(Rundenende, WonGamePlayedOn) {
    Testrunde t;
    t.s.Spielstatus = Spielstand::GewonnenWeiter;
    t.s.Runde = 30;
    t.s.HandelskriegFällig = 1;
    t.s.AufstandFällig = 1;
    t.s.Ordnungseinheiten.Füllen(0);
    t.s.SchlachtFeindMilitär = 2;
    const auto feindeVorher = t.s.Feindeinheiten;
    RuhigeWürfe(t, {.handelskrieg = false, .feindzug = false});
    RundeBeenden(t);
    EXPECT_EQ(t.zufall.Übrig(), 0u);
    EXPECT_EQ(t.s.HandelskriegFällig, 1); // no trade war, and no draw for the next
    EXPECT_EQ(t.fenster.Hilfethemen(), (Zeilen{"Aufstand ausgebrochen", "Aufstand ausßer Kontrolle"}));
    EXPECT_FALSE(t.fenster.Aufgerufen("Knöpfe an schwarz"));
    EXPECT_EQ(t.s.Feindeinheiten, feindeVorher);
    EXPECT_EQ(t.s.Spielstatus, Spielstand::GewonnenWeiter);
}

TEST(Rundenende, TheUprisingCountsEveryHeadAsItStoodBeforeTheHungerDeaths) {
    // 4 unskilled workers who starve and 12 anglers who feed themselves: 16 heads need 2 units
    // keeping order, the 12 left after the deaths only 1.
    Testrunde t;
    t.s.Spielstatus = Spielstand::GewonnenWeiter;
    t.s.Runde = 30;
    t.s.AufstandFällig = 1;
    t.s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = 4;
    t.s.Arbeiter[Ausbildungsstufe::Facharbeiter] = 0;
    t.s.Arbeiter[Ausbildungsstufe::Meister] = 0;
    t.s.Rohstoffarbeiter.Füllen(0);
    t.s.Rohstoffarbeiter[Arbeitergruppe::Angler] = 12;
    t.s.Lagerbestand[Ware::Getreide] = 0;
    t.s.Lagerbestand[Ware::Nahrungsmittel] = 0;
    t.s.Ordnungseinheiten.Füllen(0);
    t.s.Ordnungseinheiten[Einheitentyp::Plänkler] = 1;
    RuhigeWürfe(t, {.handelskrieg = false, .feindzug = false});
    RundeBeenden(t);
    EXPECT_EQ(t.s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter], 0);
    ASSERT_FALSE(t.fenster.Hilfethemen().empty());
    EXPECT_EQ(t.fenster.Hilfethemen().back(), "Aufstand ausßer Kontrolle");
}

TEST(Rundenende, GameOverAtTheEndCheckStopsTheTurnEnd) {
    Testrunde t;
    t.s.Geld = -100000;
    t.s.AufstandFällig = 7;
    const auto feindeVorher = t.s.Feindeinheiten;
    // The uprising draw and the growth are never taken.
    RuhigeWürfe(t, {.nachEndprüfung = false});
    RundeBeenden(t);
    EXPECT_EQ(t.zufall.Übrig(), 0u);
    EXPECT_EQ(t.s.Spielstatus, Spielstand::Vorbei);
    EXPECT_EQ(t.s.AufstandFällig, 7);
    EXPECT_EQ(t.s.Feindeinheiten, feindeVorher);
    EXPECT_EQ(t.fenster.Aufrufe.back(), "frmHaupt schließen");
    EXPECT_EQ(t.ListLauf.Alle(), (Zeilen{"Sie haben Verloren, da Sie kein Geld mehr haben!"}));
}

TEST(Rundenende, BusyTurnLineByLine) {
    Testrunde t;
    Spielzustand& s = t.s;
    s.Runde = 24;
    s.AutoSpeichernZähler = 4;
    s.FeindstärkeMilitär = 100;
    s.FeindstärkeSchiffe = 100;
    // Twelve Meister trained: 64 labour units, the rail yard grows twice.
    s.Arbeiterausbildung[Ausbildungsstufe::Meister] = 12;
    s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold] = 1;
    s.Transport[Transportgut::Gold] = 1;
    // A trade war with one escort for five merchant ships; the sale it cancels is never paid.
    s.HandelskriegFällig = 1;
    s.Geleitschiffe[Kriegsschiffstyp::Linienschiffe] = 0;
    s.NVerkauf[Rohware::Kohle] = 5;
    // Two coal miners at level 3 for a coal transport of 10.
    s.Rohstoffarbeiter[Arbeitergruppe::BergmännerKohle] = 2;
    s.Entwicklungsstufe[Entwicklungsgut::Kohle] = 3;
    s.Transport[Transportgut::Kohle] = 10;
    // 22 eaters, grain for 10, factory food for 2: ten labour units die.
    s.Lagerbestand[Ware::Getreide] = 10;
    s.Lagerbestand[Ware::Nahrungsmittel] = 2;
    s.Lagerbestand[Ware::Stoff] = 30000;
    // 34 rebels need 4 order keepers; there are 2.
    s.AufstandFällig = 1;
    // Violett attacks the player on land, rot at sea.
    s.SchlachtFeindMilitär = 2;
    s.SchlachtGegnerMilitär = 0;
    s.SchlachtFeindSchiffe = 3;
    s.SchlachtGegnerSchiffe = 0;
    t.fenster.Namen = {"Lea"};

    t.Würfe({0.9999, 0.0});
    for (int i = 0; i < 21; ++i) t.Würfe({Wurf(5, 11)});
    for (int i = 0; i < 5; ++i) t.Würfe({0.0, 0.75});
    t.Würfe({0.9999});
    for (int i = 0; i < 10; ++i) t.Würfe({Hundert(100)});
    // The player's six free units (318) beat violett's 6 Infanterie (264) and lose one Infanterie and
    // one Artillerie.
    t.Würfe({Wurf(Nr(Einheitentyp::Infanterie), 24), Wurf(Nr(Einheitentyp::Artillerie), 24),
             Wurf(Nr(Einheitentyp::Eisenbahngeschütze), 24)});
    // Next land battle: schwarz against the player (from turn 25 on the player can be drawn).
    t.Würfe({Hundert(5), Hundert(1), Hundert(1)});
    // Rot's 3 Fregatten (129) beat the free Linienschiff (73): rot loses one Fregatte.
    t.Würfe({Wurf(0, 8), Wurf(1, 8)});
    t.Würfe({Hundert(100)}); // no naval battle next

    RundeBeenden(t);

    EXPECT_EQ(t.zufall.Übrig(), 0u);
    EXPECT_EQ(t.ListLauf.Alle(),
              (Zeilen{"Kohle-Transport: 6", "Gestorbene Facharbeiter: 1", "Gestorbene Meister: 2",
                      "Feind (violett): Infanterie-Verlust: 6", "Eigene: Infanterie-Verlust: 1",
                      "Eigene: Artillerie-Verlust: 1", "Feind (rot): Fregatten-Verlust: 1",
                      "Eigene: Linienschiffe-Verlust: 1"}));
    EXPECT_EQ(t.fenster.Aufrufe, (Zeilen{"Sanduhr",
                                         "Autosave",
                                         "Industrie schließen",
                                         "Hilfe: Erweiterung des Rangierbahnhofs auf 10",
                                         "Hilfe: Erweiterung des Rangierbahnhofs auf 20",
                                         "Hilfe: Handelskrieg ausgebrochen",
                                         "Hilfe: Handelskrieg außer Kontrolle",
                                         "Hilfe: Mehrere Arbeiter gestorben",
                                         "Abteilungsmarken",
                                         "Handelsbuch schließen",
                                         "Normalzeiger",
                                         "Handelsbuch modal",
                                         "Sanduhr",
                                         "Fabrikaufträge",
                                         "Marktaufträge",
                                         "Lagerbestände",
                                         "Name?",
                                         "Hilfe: Überlauf",
                                         "Labels 199700 25",
                                         "Hilfe: Aufstand ausgebrochen",
                                         "Hilfe: Aufstand ausßer Kontrolle",
                                         "Knöpfe an schwarz",
                                         "Knöpfe an violett",
                                         "Knöpfe an rot",
                                         "Knöpfe an orange",
                                         "Knöpfe an braun",
                                         "frmSEM",
                                         "frmSES",
                                         "Normalzeiger"}));

    EXPECT_EQ(s.Runde, 25);
    EXPECT_EQ(s.Geld, 199700);
    EXPECT_EQ(s.Kapazität[Fabrik::Rangierbahnhof], 20);
    EXPECT_EQ(s.NVerkauf[Rohware::Kohle], 0);
    EXPECT_EQ(s.Lagerbestand[Ware::Stoff], 15000);
    for (int32_t limit : s.TransportLimit) EXPECT_EQ(limit, 0);
    EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::Meister], 12);
    EXPECT_EQ(s.SchlachtFeindMilitär, 1);
    EXPECT_EQ(s.SchlachtGegnerMilitär, 0);
    EXPECT_EQ(s.SchlachtFeindSchiffe, -1);
    // The battles of this turn end are one turn old now.
    EXPECT_EQ(s.KampfverlaufMilitär[0][1], 0);
    EXPECT_EQ(s.KampfverlaufMilitär[0][2], 1);
    EXPECT_EQ(s.KampfverlaufMilitär[2][2], 1);
    EXPECT_EQ(s.KampfverlaufSchiffe[3][2], 1);
    EXPECT_EQ(s.HandelskriegFällig, 25);
    EXPECT_EQ(s.AufstandFällig, 25);
}
