// Upkeep and bank charge.

#include "Spielaufbau.h"

#include "main/Unterhalt.h"
#include "trade/Bankwesen.h"

#include <gtest/gtest.h>

namespace {

Spielzustand OhneStreitkräfte() {
    Spielzustand s = NeuesTestspiel();
    s.Einheiten.Füllen(0);
    s.Ordnungseinheiten.Füllen(0);
    s.Schiffe.Füllen(0);
    s.Geleitschiffe.Füllen(0);
    return s;
}

} // namespace

TEST(Unterhalt, AssignedUnitsAndEscortsPayNothing) {
    Spielzustand s = OhneStreitkräfte();
    s.Einheiten[Einheitentyp::Plänkler] = 3;
    s.Ordnungseinheiten[Einheitentyp::Plänkler] = 1;
    s.Schiffe[Schiffstyp::Fregatten] = 2;
    s.Geleitschiffe[Kriegsschiffstyp::Fregatten] = 2;
    s.Schiffe[Schiffstyp::Linienschiffe] = 1;
    s.Schiffe[Schiffstyp::Frachter] = 9; // merchant ships cost nothing
    plattform::ZufallSkript z{0.0};
    UnterhaltBerechnen(s, z);
    EXPECT_EQ(s.UnterhaltMilitär, -50);
    EXPECT_EQ(s.UnterhaltSchiffe, -125);
}

TEST(Unterhalt, NewGameUpkeep) {
    // One of each recruited type less a Plänkler and a Pionier keeping order; one Fregatte and one
    // Linienschiff, both escorting.
    Spielzustand s = NeuesTestspiel();
    plattform::ZufallSkript z{0.0};
    UnterhaltBerechnen(s, z);
    EXPECT_EQ(s.UnterhaltMilitär, -(25 + 75 + 75 + 75 + 75 + 50));
    EXPECT_EQ(s.UnterhaltSchiffe, 0);
}

TEST(Unterhalt, SlotOfTheComingTurn) {
    const std::pair<int32_t, int> fälle[] = {{1, 2}, {6, 2}, {2, 3}, {7, 3},  {3, 4},  {8, 4},
                                             {4, 5}, {9, 5}, {5, 1}, {10, 1}, {11, 2}, {1999999995, 1}};
    for (auto [runde, platz] : fälle) EXPECT_EQ(Anleiheplatz(int64_t{runde} + 1), platz) << runde;
}

TEST(Unterhalt, Interest) {
    struct Fall {
        int32_t runde, platz, anleihe;
        int satzWurf;
        int32_t zinsen;
        int16_t satz;
    };
    const Fall fälle[] = {
        {11, 2, 10000, 7, 700, 7}, // turn ending in 1 charges slot 2
        {11, 1, 10000, 7, 0, 7},   // slot 1 is not charged then; the drawn rate stands
        {5, 1, 30, 5, 2, 5},       // 1.5 goes to the even 2
        {5, 1, 50, 5, 2, 5},       // 2.5 goes to the even 2
        {5, 1, 7, 5, 1, 14},       // 0.35: a charge of 1 at the rate that matches it
        {5, 1, 0, 15, 0, 15},      // empty slot
    };
    for (const Fall& f : fälle) {
        Spielzustand s = OhneStreitkräfte();
        s.Runde = f.runde;
        s.Anleihen[f.platz] = f.anleihe;
        plattform::ZufallSkript z{Wurf(f.satzWurf - 5, 11)};
        UnterhaltBerechnen(s, z);
        EXPECT_EQ(s.Zinsen, f.zinsen) << f.anleihe;
        EXPECT_EQ(s.Zinssatz, f.satz) << f.anleihe;
    }
}

TEST(Unterhalt, RateIsDrawnFrom5To15) {
    for (auto [wurf, satz] : {std::pair{0.0, 5}, std::pair{0.9999, 15}}) {
        Spielzustand s = OhneStreitkräfte();
        plattform::ZufallSkript z{wurf};
        UnterhaltBerechnen(s, z);
        EXPECT_EQ(s.Zinssatz, satz);
    }
}

TEST(Unterhalt, PaymentTakesUpkeepAndInterest) {
    Spielzustand s = OhneStreitkräfte();
    s.Geld = 500;
    s.UnterhaltMilitär = -200;
    s.UnterhaltSchiffe = -100;
    s.Zinsen = 50;
    UnterhaltBezahlen(s);
    EXPECT_EQ(s.Geld, 150);
    // Near the limits nothing wraps round into a false debt.
    s.Geld = INT32_MIN + 10;
    s.UnterhaltMilitär = INT32_MIN;
    UnterhaltBezahlen(s);
    EXPECT_EQ(s.Geld, INT32_MIN);
}
