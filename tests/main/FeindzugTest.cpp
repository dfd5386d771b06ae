// The enemies' turn.

#include "Spielaufbau.h"

#include "main/Feindzug.h"

#include <gtest/gtest.h>

namespace {

using Aufrufe = std::vector<std::string>;

Reihe<int64_t, 0, 5> Leer() {
    Reihe<int64_t, 0, 5> g;
    g.Füllen(17);
    return g;
}

// Ten growth draws that grow nothing.
void OhneWachstum(Testrunde& t) {
    for (int i = 0; i < 10; ++i) t.Würfe({Hundert(100)});
}

} // namespace

TEST(Feindzug, Growth) {
    struct Fall {
        int einheitenWurf, schiffsWurf;
        int32_t einheitenDazu, schiffeDazu;
    };
    const Fall fälle[] = {{10, 6, 1, 1}, {11, 7, 0, 0}, {1, 100, 1, 0}};
    for (const Fall& f : fälle) {
        Testrunde t;
        // Enemy 3 has left the game: it grows all the same.
        t.s.FeindAktiv[Feind::Rot] = 0;
        for (int e = 1; e <= 5; ++e) t.Würfe({Hundert(f.einheitenWurf), Hundert(f.schiffsWurf)});
        const Spielzustand vorher = t.s;
        FeindeWachsen(t.s, t.zufall);
        for (Feind e : Alle<Feind>()) {
            for (Einheitentyp typ : Alle<Einheitentyp>())
                EXPECT_EQ(t.s.Feindeinheiten[typ][e],
                          vorher.Feindeinheiten[typ][e] + (Stufe(typ) == 0 ? f.einheitenDazu : 0));
            EXPECT_EQ(t.s.Feindschiffe[Kriegsschiffstyp::Fregatten][e],
                      vorher.Feindschiffe[Kriegsschiffstyp::Fregatten][e] + f.schiffeDazu);
            EXPECT_EQ(t.s.Feindschiffe[Kriegsschiffstyp::Linienschiffe][e],
                      vorher.Feindschiffe[Kriegsschiffstyp::Linienschiffe][e] + f.schiffeDazu);
            EXPECT_EQ(t.s.Feindschiffe[Kriegsschiffstyp::Schlachtschiffe][e], 0);
        }
    }
}

TEST(Feindzug, BeforeTurn20OnlyGrowth) {
    Testrunde t;
    t.s.Runde = 19;
    t.s.SchlachtFeindMilitär = 2;
    OhneWachstum(t);
    const Spielzustand vorher = t.s;
    auto k = t.Kontext();
    FeindZug(k);
    EXPECT_EQ(t.s, vorher);
    EXPECT_TRUE(t.fenster.Aufrufe.empty());
}

TEST(Feindzug, Turn20LowersTheStrengthsAndChecksWithoutABattle) {
    Testrunde t;
    t.s.Runde = 20;
    t.s.SchlachtFeindMilitär = -1;
    t.s.SchlachtFeindSchiffe = -1;
    OhneWachstum(t);
    t.Würfe({Hundert(11), Hundert(7)}); // no land battle (10.2 < 11), no naval battle (6.8 < 7)
    auto k = t.Kontext();
    FeindZug(k);
    EXPECT_EQ(t.s.FeindstärkeMilitär, 75);
    EXPECT_EQ(t.s.FeindstärkeSchiffe, 75);
    EXPECT_TRUE(t.fenster.Aufrufe.empty());
    EXPECT_EQ(t.s.SchlachtFeindMilitär, -1);
    EXPECT_EQ(t.zufall.Übrig(), 0u);
}

TEST(Feindzug, AttackerDrawWithEmptyHistories) {
    struct Fall {
        int r;
        int16_t angreifer;
    };
    const Fall fälle[] = {{1, 1},  {16, 1}, {17, 2}, {33, 2}, {34, 3}, {50, 3},
                          {51, 4}, {67, 4}, {68, 5}, {84, 5}, {85, 4}, {100, 4}};
    for (const Fall& f : fälle) {
        Testrunde t;
        t.s.Runde = 30;
        int16_t feind = 4, gegner = 3; // kept when the draw hits no enemy
        t.Würfe({Hundert(10), Hundert(f.r), Hundert(1)});
        NächsteSchlachtZiehen(t.s, t.zufall, Leer(), 10, feind, gegner);
        EXPECT_EQ(feind, f.angreifer) << f.r;
    }
}

TEST(Feindzug, DefenderDrawWithEmptyHistories) {
    struct Fall {
        int r;
        int32_t runde;
        int16_t gegner;
    };
    // Schwarz attacks; a draw of schwarz (17..33) as its own defender is drawn again, with 40.
    const Fall fälle[] = {{1, 25, 0},
                          {16, 25, 0},
                          {17, 25, 2},
                          {33, 25, 2},
                          {34, 25, 2},
                          {50, 25, 2},
                          {51, 25, 3},
                          {67, 25, 3},
                          {68, 25, 4},
                          {84, 25, 4},
                          {85, 25, 5},
                          {100, 25, 5},
                          // Before turn 25 a draw of the player leaves the defender as it was.
                          {1, 24, 3}};
    for (const Fall& f : fälle) {
        Testrunde t;
        t.s.Runde = f.runde;
        int16_t feind = -1, gegner = 3;
        t.Würfe({Hundert(10), Hundert(1), Hundert(f.r)});
        if (f.r >= 17 && f.r <= 33) t.Würfe({Hundert(40)});
        NächsteSchlachtZiehen(t.s, t.zufall, Leer(), 10, feind, gegner);
        EXPECT_EQ(feind, 1) << f.r;
        EXPECT_EQ(gegner, f.gegner) << f.r;
        EXPECT_EQ(t.zufall.Übrig(), 0u) << f.r;
    }
}

TEST(Feindzug, RedrawsForTheAttackerItselfAndForEnemiesGone) {
    Testrunde t;
    t.s.Runde = 30;
    t.s.FeindAktiv[Feind::Schwarz] = 0;
    int16_t feind = -1, gegner = 0;
    t.Würfe({Hundert(10),
             Hundert(5),    // attacker: schwarz has left, again
             Hundert(20),   // violett attacks
             Hundert(20),   // defender: schwarz has left, again
             Hundert(40),   // violett is the attacker, again
             Hundert(55)}); // rot defends
    NächsteSchlachtZiehen(t.s, t.zufall, Leer(), 10, feind, gegner);
    EXPECT_EQ(feind, 2);
    EXPECT_EQ(gegner, 3);
    EXPECT_EQ(t.zufall.Übrig(), 0u);
}

TEST(Feindzug, ChanceOfABattle) {
    struct Fall {
        int teiler, r;
        bool schlacht;
    };
    // Empty histories: 102 / 10 = 10.2 for land, 102 / 15 = 6.8 at sea.
    const Fall fälle[] = {{10, 10, true}, {10, 11, false}, {15, 6, true}, {15, 7, false}};
    for (const Fall& f : fälle) {
        Testrunde t;
        t.s.Runde = 30;
        int16_t feind = 2, gegner = 0;
        t.Würfe({Hundert(f.r)});
        if (f.schlacht) t.Würfe({Hundert(40), Hundert(1)});
        NächsteSchlachtZiehen(t.s, t.zufall, Leer(), f.teiler, feind, gegner);
        EXPECT_EQ(feind, f.schlacht ? 3 : -1) << f.teiler << " " << f.r;
        EXPECT_EQ(gegner, 0);
        EXPECT_EQ(t.zufall.Übrig(), 0u);
    }
}

TEST(Feindzug, WeightsFollowTheHistory) {
    Reihe<Rundenzähler, 0, 5> verlauf;
    verlauf[0][1] = 1;
    verlauf[0][10] = 1;
    verlauf[3][2] = 2;
    const auto g = Schlachtgewichte(verlauf);
    EXPECT_EQ(g[0], 41);
    EXPECT_EQ(g[1], 17);
    EXPECT_EQ(g[3], 41);
    // TL = 41 + 41 + 4 × 17 = 150, P = 2/3: schwarz up to 11.33, violett up to 11 + 11.33, rot up to
    // 22 + 27.33, orange from there.
    for (auto [r, angreifer] : {std::pair{11, 1}, std::pair{12, 2}, std::pair{22, 2}, std::pair{23, 3},
                                std::pair{49, 3}, std::pair{50, 4}}) {
        Testrunde t;
        t.s.Runde = 30;
        int16_t feind = -1, gegner = 0;
        t.Würfe({Hundert(15), Hundert(r), Hundert(1)});
        NächsteSchlachtZiehen(t.s, t.zufall, g, 10, feind, gegner);
        EXPECT_EQ(feind, angreifer) << r;
    }
}

TEST(Feindzug, ScheduledBattlesAreFoughtThenTheNextDrawn) {
    Testrunde t;
    t.s.Runde = 30;
    t.s.FeindstärkeMilitär = 100;
    t.s.FeindstärkeSchiffe = 100;
    t.s.SchlachtFeindMilitär = 2;
    t.s.SchlachtGegnerMilitär = 0;
    t.s.SchlachtFeindSchiffe = 4;
    t.s.SchlachtGegnerSchiffe = 1;
    OhneWachstum(t);
    // Land: violett's 6 Infanterie (264) attack the player's six free units (318 in defence). The
    // player wins and loses against 264: one Infanterie (220 left), one Artillerie (147 left), then
    // the draw of a type worth more ends it.
    t.Würfe({Wurf(Nr(Einheitentyp::Infanterie), 24), Wurf(Nr(Einheitentyp::Artillerie), 24),
             Wurf(Nr(Einheitentyp::Eisenbahngeschütze), 24)});
    t.Würfe({Hundert(13)}); // both records at 29 now: 126 / 10 = 12.6 < 13, no land battle next
    // Sea: orange's 3 Fregatten against schwarz's 3 Fregatten: a tie, and the attacker loses; schwarz
    // loses its three against a budget of 129 (the Linienschiff draw then ends the loop).
    t.Würfe({0.25, Wurf(0, 8), Wurf(1, 8)});
    // The next naval battle is drawn with the weights from before this one: orange attacks braun.
    // (Counted in, the player and orange would weigh 29 and 100 would hit no party.)
    t.Würfe({Hundert(6), Hundert(60), Hundert(100)});
    auto k = t.Kontext();
    FeindZug(k);
    EXPECT_EQ(t.zufall.Übrig(), 0u);
    EXPECT_EQ(t.fenster.Aufrufe, (Aufrufe{"frmSEM", "frmSES"}));
    EXPECT_EQ((t.s.Feindeinheiten[Einheitentyp::Infanterie][Feind::Violett]), 0);
    EXPECT_EQ(t.s.Einheiten[Einheitentyp::Infanterie], 0);
    EXPECT_EQ(t.s.Einheiten[Einheitentyp::Artillerie], 0);
    EXPECT_EQ((t.s.Feindschiffe[Kriegsschiffstyp::Fregatten][Feind::Schwarz]), 0);
    EXPECT_EQ((t.s.Feindschiffe[Kriegsschiffstyp::Fregatten][Feind::Orange]), 0);
    EXPECT_EQ(t.s.SchlachtFeindMilitär, -1);
    EXPECT_EQ(t.s.SchlachtGegnerMilitär, 0);
    EXPECT_EQ(t.s.SchlachtFeindSchiffe, 4);
    EXPECT_EQ(t.s.SchlachtGegnerSchiffe, 5);
    EXPECT_EQ(t.s.KampfverlaufMilitär[2][1], 1);
    EXPECT_EQ(t.s.KampfverlaufSchiffe[4][1], 1);
}

TEST(Feindzug, SlotsThatCannotFightAreNotFought) {
    Testrunde t;
    t.s.Runde = 30;
    t.s.SchlachtFeindMilitär = 3;
    t.s.SchlachtGegnerMilitär = 3; // kept values can name an enemy against itself
    t.s.SchlachtFeindSchiffe = 5;
    t.s.SchlachtGegnerSchiffe = 0;
    t.s.FeindAktiv[Feind::Braun] = 0; // or one that has left the game
    OhneWachstum(t);
    t.Würfe({Hundert(11), Hundert(7)});
    const auto vorher = t.s.Feindeinheiten;
    auto k = t.Kontext();
    FeindZug(k);
    EXPECT_TRUE(t.fenster.Aufrufe.empty());
    EXPECT_EQ(t.s.Feindeinheiten, vorher);
}

TEST(Feindzug, AGameLostInTheLandBattleEndsTheEnemyTurn) {
    Testrunde t;
    t.s.Runde = 30;
    t.s.FeindstärkeMilitär = 100;
    t.s.SchlachtFeindMilitär = 1;
    t.s.SchlachtGegnerMilitär = 0;
    t.s.SchlachtFeindSchiffe = 2;
    t.s.SchlachtGegnerSchiffe = 0;
    t.s.Einheiten.Füllen(0);
    t.s.Ordnungseinheiten.Füllen(0);
    t.s.Einheiten[Einheitentyp::Plänkler] = 1;
    for (int schiff = Nr(Schiffstyp::Fregatten); schiff <= Nr(Schiffstyp::Schlachtschiffe); ++schiff)
        t.s.Schiffe[schiff] = 0;
    OhneWachstum(t);
    t.Würfe({Wurf(Nr(Einheitentyp::Eisenbahngeschütze), 24)}); // 33 \ 187 = 0
    auto k = t.Kontext();
    FeindZug(k);
    EXPECT_EQ(t.s.Spielstatus, Spielstand::Vorbei);
    EXPECT_EQ(t.zufall.Übrig(), 0u); // no naval battle, no new draws
    EXPECT_FALSE(t.fenster.Aufgerufen("frmSES"));
    EXPECT_EQ(t.s.SchlachtFeindSchiffe, 2);
}

TEST(Feindzug, AgeingMovesEveryRecordOn) {
    Spielzustand s;
    for (int i = 1; i <= 10; ++i) {
        s.KampfverlaufMilitär[0][i] = static_cast<int16_t>(i);
        s.KampfverlaufSchiffe[5][i] = static_cast<int16_t>(10 * i);
    }
    KampfverlaufAltern(s);
    EXPECT_EQ(s.KampfverlaufMilitär[0][1], 0);
    EXPECT_EQ(s.KampfverlaufMilitär[0][2], 1);
    EXPECT_EQ(s.KampfverlaufMilitär[0][10], 9);
    EXPECT_EQ(s.KampfverlaufSchiffe[5][1], 0);
    EXPECT_EQ(s.KampfverlaufSchiffe[5][10], 90);
}
