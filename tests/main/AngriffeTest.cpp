// The attack buttons' rule: battle, end check, and the attack marked unless the game has ended.

#include "Spielaufbau.h"

#include "main/Angriffe.h"

#include <gtest/gtest.h>

TEST(Angriffe, ARefusedAttackStillUsesUpTheTurn) {
    Testrunde t;
    t.s.Einheiten.Füllen(0);
    t.s.Ordnungseinheiten.Füllen(0);
    t.s.Schiffe[Schiffstyp::Fregatten] = 1; // not beaten: a warship is left
    auto k = t.Kontext();
    EXPECT_TRUE(Landangriff(k, Feind::Rot));
    EXPECT_EQ(t.s.AngegriffenMilitär[Feind::Rot], 1);
    EXPECT_EQ(t.s.AngegriffenSchiffe[Feind::Rot], 0);
    EXPECT_EQ(t.fenster.Aufrufe,
              (std::vector<std::string>{"Sanduhr", "Industrie schließen",
                                        "Hilfe: Keine eigenen Einheiten mehr", "Normalzeiger"}));
}

TEST(Angriffe, NavalAttackShowsItsResult) {
    Testrunde t;
    t.s.Geleitschiffe.Füllen(0);
    t.s.FeindstärkeSchiffe = 100;
    // One Fregatte and one Linienschiff (116) against schwarz's 3 Fregatten (129): the player loses
    // both, schwarz loses 2 Fregatten (116 \ 43) and then draws a Linienschiff, which ends it.
    t.Würfe({Wurf(0, 8), Wurf(1, 8)});
    auto k = t.Kontext();
    EXPECT_TRUE(Seeangriff(k, Feind::Schwarz));
    EXPECT_EQ(t.zufall.Übrig(), 0u);
    EXPECT_EQ(t.s.AngegriffenSchiffe[Feind::Schwarz], 1);
    ASSERT_EQ(t.fenster.Seeschlachten.size(), 1u);
    EXPECT_FALSE(t.fenster.Seeschlachten[0].AngreiferGewonnen);
    EXPECT_EQ((t.s.Feindschiffe[Kriegsschiffstyp::Fregatten][Feind::Schwarz]), 1);
    EXPECT_EQ(t.ListLauf.Alle(),
              (std::vector<std::string>{"Eigene: Fregatten-Verlust: 1", "Eigene: Linienschiffe-Verlust: 1",
                                        "Feind (schwarz): Fregatten-Verlust: 2"}));
}

TEST(Angriffe, AnAttackThatEndsTheGameTouchesNothingAfterwards) {
    // The player attacks with his last Plänkler, has no warship and loses.
    Testrunde t;
    t.s.Einheiten.Füllen(0);
    t.s.Ordnungseinheiten.Füllen(0);
    t.s.Einheiten[Einheitentyp::Plänkler] = 1;
    for (int schiff = Nr(Schiffstyp::Fregatten); schiff <= Nr(Schiffstyp::Schlachtschiffe); ++schiff)
        t.s.Schiffe[schiff] = 0;
    t.Würfe({Wurf(Nr(Einheitentyp::Eisenbahngeschütze), 24)});
    auto k = t.Kontext();
    EXPECT_FALSE(Landangriff(k, Feind::Violett));
    EXPECT_EQ(t.s.Spielstatus, Spielstand::Vorbei);
    EXPECT_EQ(t.s.AngegriffenMilitär[Feind::Violett], 0);
    EXPECT_EQ(t.fenster.Aufrufe.back(), "frmHaupt schließen");
}
