// The overflow guard and its records.

#include "Spielaufbau.h"

#include "main/Überlauf.h"
#include "platform/Programmordner.h"
#include "savegame/Code.h"

#include <gtest/gtest.h>

namespace {

struct Wächter : Testrunde {
    void Prüfen() { ÜberlaufPrüfen(s, l, fenster); }
    // The records of a file, unscrambled.
    std::vector<std::string> Records(const std::string& name) {
        std::vector<std::string> records;
        for (const std::string& zeile :
             plattform::ZeilenLesen(ordner / name).value_or(std::vector<std::string>{}))
            records.push_back(code().Decodieren(zeile, Codierungszahl));
        return records;
    }
};

} // namespace

TEST(Überlauf, MoneyAtTheLimit) {
    for (int32_t geld : {1999999999, 2000000000, -2000000000}) {
        Wächter w;
        w.s.Geld = geld;
        w.fenster.Namen = {"Ada"};
        w.Prüfen();
        const bool gezogen = geld == 2000000000;
        EXPECT_EQ(w.s.Geld, gezogen ? 1000000000 : geld);
        const std::vector<std::string> aufrufe = {"Name?", "Hilfe: Überlauf"};
        EXPECT_EQ(w.fenster.Aufrufe, gezogen ? aufrufe : std::vector<std::string>{});
        EXPECT_EQ(w.Records("sonderer.lst"),
                  gezogen ? std::vector<std::string>{"Geld: 1000000000 (Ada)"} : std::vector<std::string>{});
        EXPECT_EQ(w.Records("überlauf.lst"),
                  gezogen ? std::vector<std::string>{"Geld: 1000000000"} : std::vector<std::string>{});
    }
}

TEST(Überlauf, CountersAreLoweredOncePerTurnEnd) {
    Wächter w;
    w.s.Lagerbestand[Ware::Holz] = 29999;
    w.Prüfen();
    EXPECT_EQ(w.s.Lagerbestand[Ware::Holz], 29999);
    w.s.Lagerbestand[Ware::Holz] = 30000;
    w.Prüfen();
    EXPECT_EQ(w.s.Lagerbestand[Ware::Holz], 15000);
    EXPECT_EQ(w.Records("überlauf.lst"), (std::vector<std::string>{"Holz: 15000"}));
    w.s.Lagerbestand[Ware::Holz] = 50000;
    w.Prüfen();
    EXPECT_EQ(w.s.Lagerbestand[Ware::Holz], 35000);
    w.Prüfen();
    EXPECT_EQ(w.s.Lagerbestand[Ware::Holz], 20000);
    // A cancelled prompt gives an empty name; the records are written all the same.
    EXPECT_EQ(w.Records("sonderer.lst"),
              (std::vector<std::string>{"Holz: 15000 ()", "Holz: 15000 ()", "Holz: 15000 ()"}));
}

TEST(Überlauf, RecordsInTableOrderWithANamePerRecord) {
    Wächter w;
    w.s.Schiffsverlust[Kriegsschiffstyp::Schlachtschiffe] = 30000;
    w.s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = 30000;
    w.s.Einheitenverlust[Einheitentyp::MechanischeInfanterie] = 40000;
    w.s.Feindeinheiten[Einheitentyp::Husaren][Feind::Violett] = 30000;
    w.s.FeindSchiffsverlust[Kriegsschiffstyp::Fregatten][Feind::Schwarz] = 30000;
    w.s.FeindSchiffsschlachtenVerloren[Feind::Braun] = 30001;
    w.fenster.Namen = {"A", "B", "C", "D", "E", "F"};
    w.Prüfen();
    EXPECT_EQ(w.Records("sonderer.lst"),
              (std::vector<std::string>{
                  "Ungelehrte Arbeiter: 15000 (A)", "Eigener Verlust von Mechanischer Infanterie: 15000 (B)",
                  "Eigener Verlust von Schlachtschiffen: 15000 (C)",
                  "Feindlicher (1) Verlust von Fregatten: 15000 (D)", "Feindliche (2) Husaren: 15000 (E)",
                  "Feindlicher (5) Schiffsschlachten verloren: 15000 (F)"}));
    EXPECT_EQ(w.fenster.Hilfethemen().size(), 6u);
    EXPECT_EQ(Spielername(), "F");
    EXPECT_EQ(w.s.Einheitenverlust[Einheitentyp::MechanischeInfanterie], 25000);
}

TEST(Überlauf, LabelTables) {
    Spielzustand s;
    const auto spieler = Spielerzähler(s);
    ASSERT_EQ(spieler.size(), 118u);
    EXPECT_EQ(spieler[1].Bezeichnung, "Fracharbeiter");
    EXPECT_EQ(spieler[3].Bezeichnung, "Baumwolle");
    EXPECT_EQ(spieler[3 + 22 + 5].Bezeichnung, "Infanterie (verbessert)");
    EXPECT_EQ(spieler[3 + 22 + 24 + 12].Bezeichnung, "Schlachtschiffe");
    EXPECT_EQ(spieler[3 + 22 + 24 + 13 + 12 + 7].Bezeichnung, "Kapazität des Rangierbahnhofes");
    EXPECT_EQ(spieler[3 + 22 + 24 + 13 + 12 + 8].Bezeichnung, "Eigener Verlust von Plänklern");
    EXPECT_EQ(spieler[117].Bezeichnung, "Eigener Schiffsschlachten verloren");
    const auto feind = Feindzähler(s, 3);
    ASSERT_EQ(feind.size(), 68u);
    EXPECT_EQ(feind[0].Bezeichnung, "Feindliche (3) Plänkler");
    EXPECT_EQ(feind[24 + 3].Bezeichnung, "Feindliche (3) Kaperschiffen");
    EXPECT_EQ(feind[32].Bezeichnung, "Feindlicher (3) Verlust von Plänklern");
    EXPECT_EQ(feind[56 + 2].Bezeichnung, "Feindlicher (3) Verlust von gepanzerten Schiffen");
    EXPECT_EQ(feind[64].Bezeichnung, "Feindlicher (3) Militärschlachten gewonnen");
    EXPECT_EQ(feind[0].Wert, &s.Feindeinheiten[Einheitentyp::Plänkler][Feind::Rot]);
}

TEST(Überlauf, TurnCounterPull) {
    Wächter w;
    w.s.Runde = 2000000000;
    w.fenster.Namen = {"Zeno"};
    w.ordner.Schreiben("handel.lst",
                       "R:999999999\r\nalt\r\n\r\nR:1000000001\r\nneu\r\n\r\nR:1000000002\r\nx\r\n");
    for (int k = 1; k <= 5; ++k)
        w.ordner.Schreiben("kurse" + std::to_string(k) + ".lst", "100\r\n101\r\n102\r\n");
    w.Prüfen();
    EXPECT_EQ(w.s.Runde, 1000000000);
    EXPECT_EQ(w.ordner.Lesen("handel.lst"), "R:1\r\nneu\r\n\r\nR:2\r\nx\r\n");
    // A history shorter than 1000000000 lines goes whole.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.ordner.Lesen("kurse" + std::to_string(k) + ".lst"), "");
    EXPECT_FALSE(plattform::Vorhanden(w.ordner / "handel.tmp"));
    EXPECT_FALSE(plattform::Vorhanden(w.ordner / "kurse1.tmp"));
    // The rest file is created, and stays empty while nothing asks to keep the lines.
    EXPECT_TRUE(plattform::Vorhanden(w.ordner / "überrest.lst"));
    EXPECT_EQ(w.ordner.Lesen("überrest.lst"), "");
    EXPECT_EQ(w.Records("sonderer.lst"), (std::vector<std::string>{"Runden: 1000000000 (Zeno)"}));
    EXPECT_EQ(w.Records("überlauf.lst"), (std::vector<std::string>{"Runden: 1000000000"}));
    EXPECT_EQ(w.fenster.Aufrufe,
              (std::vector<std::string>{"Name?", "Hilfe: Überlauf", "Sanduhr", "Normalzeiger"}));
}

TEST(Überlauf, TurnCounterPullWithoutTheMarkerKeepsTheLaterRecords) {
    Wächter w;
    w.s.Runde = 2000000000;
    w.l.ÜberlaufKopieren = 1;
    // A damaged turn line of 20 digits reads as the largest turn and stays.
    w.ordner.Schreiben("handel.lst",
                       "R:999999998\r\na\r\nR:1000000005\r\nb\r\nR:99999999999999999999\r\nc\r\n");
    w.Prüfen();
    EXPECT_EQ(w.ordner.Lesen("handel.lst"), "R:5\r\nb\r\nR:9223372035854775807\r\nc\r\n");
    EXPECT_EQ(w.ordner.Lesen("überrest.lst"), "R:999999998\r\na\r\n");
}
