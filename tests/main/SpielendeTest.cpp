// The end check.

#include "Spielaufbau.h"

#include "main/Spielende.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Aufrufe = std::vector<std::string>;

void FeindEntwaffnen(Spielzustand& s, Feind e) {
    for (auto& typ : s.Feindeinheiten) typ[e] = 0;
    for (auto& typ : s.Feindschiffe) typ[e] = 0;
}

// Every enemy gone but the one named, which has no forces left.
void LetzterFeindOhneStreitkräfte(Spielzustand& s, Feind letzter) {
    for (Feind e : Alle<Feind>()) s.FeindAktiv[e] = e == letzter ? 1 : 0;
    FeindEntwaffnen(s, letzter);
}

const Aufrufe Hauptmenü = {"frmMenü", "frmHaupt schließen"};

} // namespace

TEST(Spielende, Defeats) {
    struct Fall {
        const char* name;
        int32_t geld;
        bool einheiten, kriegsschiffe, nurOrdnung;
        std::vector<std::string> zeilen;
        Aufrufe aufrufe;
    };
    const std::string ohneMilitär =
        "Sie haben Verloren, da Sie keine Militär-Einheiten und Kriegsschiffe mehr haben!";
    const std::string ohneGeld = "Sie haben Verloren, da Sie kein Geld mehr haben!";
    const Fall fälle[] = {
        {"money 0 is allowed", 0, true, false, false, {}, {}},
        {"only order keepers and escorts count", 10, true, true, true, {}, {}},
        {"money -1",
         -1,
         true,
         false,
         false,
         {ohneGeld},
         {"Normalzeiger", "frmVerlorenG", "frmMenü", "frmHaupt schließen"}},
        {"only merchant ships",
         10,
         false,
         false,
         false,
         {ohneMilitär},
         {"Normalzeiger", "Schlachtfenster schließen", "frmVerlorenE", "frmMenü", "frmHaupt schließen"}},
        {"both at once",
         -1,
         false,
         false,
         false,
         {ohneMilitär, ohneGeld},
         {"Normalzeiger", "Schlachtfenster schließen", "frmVerlorenE", "Normalzeiger", "frmVerlorenG",
          "frmMenü", "frmHaupt schließen"}},
    };
    for (const Fall& f : fälle) {
        Testrunde t;
        t.s.Geld = f.geld;
        t.s.Einheiten.Füllen(0);
        t.s.Ordnungseinheiten.Füllen(0);
        t.s.Geleitschiffe.Füllen(0);
        for (int schiff = Nr(Schiffstyp::Fregatten); schiff <= Nr(Schiffstyp::Schlachtschiffe); ++schiff)
            t.s.Schiffe[schiff] = 0;
        if (f.einheiten) t.s.Einheiten[Einheitentyp::Husaren] = 2;
        if (f.kriegsschiffe) t.s.Schiffe[Schiffstyp::Fregatten] = 1;
        if (f.nurOrdnung) {
            t.s.Ordnungseinheiten[Einheitentyp::Husaren] = 2;
            t.s.Geleitschiffe[Kriegsschiffstyp::Fregatten] = 1;
        }
        int16_t rückkehrBeimSchließen = -1;
        t.fenster.BeiSchließen = [&] { rückkehrBeimSchließen = t.l.Rückkehrstatus; };
        auto k = t.Kontext();
        SpielendePrüfen(k);
        EXPECT_EQ(t.ListLauf.Alle(), f.zeilen) << f.name;
        EXPECT_EQ(t.fenster.Aufrufe, f.aufrufe) << f.name;
        EXPECT_EQ(t.s.Spielstatus, f.zeilen.empty() ? Spielstand::Läuft : Spielstand::Vorbei) << f.name;
        if (!f.zeilen.empty()) {
            // The main window closes without its question; afterwards a loaded game asks again.
            EXPECT_EQ(rückkehrBeimSchließen, 1) << f.name;
            EXPECT_EQ(t.l.Rückkehrstatus, 0) << f.name;
        }
    }
}

TEST(Spielende, EliminatedEnemyLandGoesToTheOtherParty) {
    struct Fall {
        const char* name;
        Feind ausgeschieden;
        int erste, zweite;
        int32_t vorher, nachher;
    };
    const Fall fälle[] = {
        {"rot beaten by the player", Feind::Rot, 0, 3, 2201, 10201},
        {"rot beaten by the player, 310", Feind::Rot, 0, 3, 2310, 10310},
        {"rot attacked the player and lost", Feind::Rot, 3, 0, 2303, 10303},
        {"braun beaten by violett", Feind::Braun, 2, 5, 3201, 1701},
        {"violett attacked orange and lost", Feind::Violett, 2, 4, 1705, 2705},
        {"no battle: the land stays", Feind::Rot, -1, 0, 2201, 2201},
    };
    for (const Fall& f : fälle) {
        Testrunde t;
        t.s.Kartenfelder[3][3] = f.vorher;
        t.s.Kartenfelder[4][4] = FeldwertBilden({1, Feldart::Wald, 0}); // another enemy's land
        FeindEntwaffnen(t.s, f.ausgeschieden);
        const Spielzustand vorher = t.s;
        auto k = t.Kontext();
        if (f.erste < 0)
            SpielendePrüfen(k);
        else
            SpielendePrüfen(k, f.erste, f.zweite);
        EXPECT_EQ(t.s.Kartenfelder[3][3], f.nachher) << f.name;
        EXPECT_EQ(t.s.Kartenfelder[4][4], vorher.Kartenfelder[4][4]) << f.name;
        EXPECT_EQ(t.s.FeindAktiv[f.ausgeschieden], 0) << f.name;
        EXPECT_EQ(t.ListLauf.Alle(),
                  (std::vector<std::string>{"Der Feind (" + std::string(Feindfarbe(f.ausgeschieden)) +
                                            ") ist ausgeschieden!"}))
            << f.name;
        EXPECT_EQ(t.fenster.Aufrufe, (Aufrufe{"Knöpfe aus " + std::string(Feindfarbe(f.ausgeschieden))}))
            << f.name;
    }
}

TEST(Spielende, AnEnemyAlreadyGoneIsNotAnnouncedAgain) {
    Testrunde t;
    t.s.FeindAktiv[Feind::Rot] = 0;
    FeindEntwaffnen(t.s, Feind::Rot);
    t.s.Kartenfelder[3][3] = 2201;
    auto k = t.Kontext();
    SpielendePrüfen(k, 0, 3);
    EXPECT_TRUE(t.ListLauf.Leer());
    EXPECT_EQ(t.s.Kartenfelder[3][3], 2201);
}

TEST(Spielende, VictoryBackToTheMenu) {
    Testrunde t;
    LetzterFeindOhneStreitkräfte(t.s, Feind::Orange);
    auto k = t.Kontext();
    SpielendePrüfen(k, 0, 4);
    EXPECT_EQ(t.ListLauf.Alle(),
              (std::vector<std::string>{"Der Feind (orange) ist ausgeschieden!", "Sie haben gewonnen!"}));
    EXPECT_EQ(t.fenster.Aufrufe,
              (Aufrufe{"Knöpfe aus orange", "Normalzeiger", "Schlachtfenster schließen", "frmGewonnen",
                       "frmPunktewertung", "frmMenü", "frmHaupt schließen"}));
    EXPECT_EQ(t.s.Spielstatus, Spielstand::Vorbei);
    for (Feind e : Alle<Feind>()) {
        EXPECT_EQ(t.s.AngegriffenMilitär[e], 1);
        EXPECT_EQ(t.s.AngegriffenSchiffe[e], 1);
    }
}

TEST(Spielende, VictorySavedPlaysOn) {
    Testrunde t;
    LetzterFeindOhneStreitkräfte(t.s, Feind::Schwarz);
    t.fenster.BeiGewonnen = [&] { t.l.GewonnenSpeichern = 1; }; // "Speichern"
    auto k = t.Kontext();
    SpielendePrüfen(k, 0, 1);
    EXPECT_EQ(t.s.Spielstatus, Spielstand::GewonnenWeiter);
    EXPECT_EQ(t.fenster.Aufrufe, (Aufrufe{"Knöpfe aus schwarz", "Normalzeiger", "Schlachtfenster schließen",
                                          "frmGewonnen", "frmPunktewertung", "cmdSpeichern"}));

    // A second check in the same enemy turn finds every enemy gone again: no second victory.
    t.fenster.Aufrufe.clear();
    t.ListLauf.Leeren();
    SpielendePrüfen(k, -1, 0);
    EXPECT_TRUE(t.fenster.Aufrufe.empty());
    EXPECT_TRUE(t.ListLauf.Leer());
    EXPECT_EQ(t.s.Spielstatus, Spielstand::GewonnenWeiter);
}

TEST(Spielende, ALostGameIsNeverScored) {
    // The battle that took the last enemy's forces also took the player's.
    Testrunde t;
    LetzterFeindOhneStreitkräfte(t.s, Feind::Violett);
    t.s.Einheiten.Füllen(0);
    for (int schiff = Nr(Schiffstyp::Fregatten); schiff <= Nr(Schiffstyp::Schlachtschiffe); ++schiff)
        t.s.Schiffe[schiff] = 0;
    auto k = t.Kontext();
    SpielendePrüfen(k, 0, 2);
    EXPECT_EQ(t.s.Spielstatus, Spielstand::Vorbei);
    EXPECT_FALSE(t.fenster.Aufgerufen("frmGewonnen"));
    EXPECT_FALSE(t.fenster.Aufgerufen("frmPunktewertung"));
    EXPECT_EQ(t.fenster.Aufrufe.back(), "frmHaupt schließen");
    EXPECT_EQ(std::count(t.fenster.Aufrufe.begin(), t.fenster.Aufrufe.end(), "frmHaupt schließen"), 1);
}
