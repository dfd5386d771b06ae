// Share prices and the share-price history files.

#include "Spielaufbau.h"

#include "main/Aktienkurse.h"

#include <gtest/gtest.h>

TEST(Aktienkurse, PercentageTable) {
    const std::pair<int, int> fälle[] = {{1, 1},   {49, 1},  {50, 2},    {98, 2},   {99, 3},
                                         {146, 3}, {147, 4}, {1273, 49}, {1274, 50}};
    for (auto [z, prozent] : fälle) EXPECT_EQ(Kursprozent(z), prozent) << z;
    // 49 chances each for 1 % and 2 %, then 51 − P for P = 3 .. 50.
    int chancen[51] = {};
    for (int z = 1; z <= 1274; ++z) ++chancen[Kursprozent(z)];
    EXPECT_EQ(chancen[1], 49);
    EXPECT_EQ(chancen[2], 49);
    for (int p = 3; p <= 50; ++p) EXPECT_EQ(chancen[p], 51 - p) << p;
}

TEST(Aktienkurse, NewPrice) {
    struct Fall {
        int16_t alt;
        int prozent;
        bool auf;
        int16_t neu;
    };
    const Fall fälle[] = {
        {240, 1, true, 240},  {12, 50, false, 10}, {15, 10, true, 16}, {25, 10, true, 28},
        {100, 50, false, 50}, {0, 20, true, 10}, // a slot never filled (short history after a load) is held
                                                 // at 10
    };
    for (const Fall& f : fälle) EXPECT_EQ(NeuerKurs(f.alt, f.prozent, f.auf), f.neu) << f.alt;
}

namespace {

// z for a percentage, then the direction.
void Kurswürfe(Testrunde& t, int z, bool auf) {
    t.Würfe({(z - 1 + 0.5) / 1274, auf ? 0.75 : 0.25});
}

} // namespace

TEST(Aktienkurse, FirstTurnEndFillsSlotTwoAndAppendsALine) {
    Testrunde t;
    t.s.Runde = 2;
    for (Firma k : Alle<Firma>()) {
        t.s.Kursverlauf[k][1] = 100;
        t.ordner.Schreiben("kurse" + std::to_string(Nr(k)) + ".lst", "100\r\n");
    }
    // Company 1 up by 1 %, 2 down by 2 %, 3 up by 50 %, 4 down by 50 %, 5 up by 3 %.
    Kurswürfe(t, 1, true);
    Kurswürfe(t, 50, false);
    Kurswürfe(t, 1274, true);
    Kurswürfe(t, 1274, false);
    Kurswürfe(t, 99, true);
    AktienkurseBewegen(t.s, t.zufall);
    const int16_t neu[] = {101, 98, 150, 50, 103};
    for (Firma k : Alle<Firma>()) {
        EXPECT_EQ(t.s.Kursverlauf[k][2], neu[Nr(k) - 1]);
        EXPECT_EQ(t.s.Kursverlauf[k][3], 0);
        EXPECT_EQ(t.ordner.Lesen("kurse" + std::to_string(Nr(k)) + ".lst"),
                  "100\r\n" + std::to_string(neu[Nr(k) - 1]) + "\r\n");
    }
}

TEST(Aktienkurse, FromTurn26TheWindowShifts) {
    Testrunde t;
    t.s.Runde = 26;
    for (Firma k : Alle<Firma>())
        for (int i = 1; i <= 25; ++i) t.s.Kursverlauf[k][i] = static_cast<int16_t>(100 + i);
    for (int k = 1; k <= 5; ++k) Kurswürfe(t, 1, true);
    AktienkurseBewegen(t.s, t.zufall);
    for (Firma k : Alle<Firma>()) {
        EXPECT_EQ(t.s.Kursverlauf[k][1], 102); // turn 1's price dropped out
        EXPECT_EQ(t.s.Kursverlauf[k][24], 125);
        EXPECT_EQ(t.s.Kursverlauf[k][25], 126); // 125 + 1.25 rounds to 126
    }
    EXPECT_EQ(t.ordner.Lesen("kurse5.lst"), "126\r\n");
}
