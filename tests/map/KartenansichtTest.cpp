// The map view in twips: which tiles a map uses, the jump, the scroll steps with their edges and
// recycling, the keypad jumps and the jump to the capital.

#include "Kartenhilfe.h"

#include "map/Kartenansicht.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using R = Scrollrichtung;
using E = Schrittergebnis;

Kartenansicht Neu(int32_t breite, int32_t höhe) {
    Kartenansicht a;
    a.Starten(breite, höhe);
    return a;
}

// Presses until the origin moves; 0 when it never does within 20 presses.
int DrückeBisUmschichten(Kartenansicht& a, R r, int schritt) {
    for (int n = 1; n <= 20; ++n)
        if (a.Scrollen(r, schritt) == E::Umgeschichtet) return n;
    return 0;
}

} // namespace

TEST(Kartenansicht, DieKartengrößeBestimmtDieGeladenenKacheln) {
    struct Fall {
        int32_t breite, höhe;
        size_t anzahl;
        bool spalte16, zeile11;
    } fälle[] = {{15, 10, 150, false, false},
                 {15, 20, 165, false, true},
                 {30, 10, 160, true, false},
                 {30, 20, 176, true, true}};
    for (const auto& f : fälle) {
        const Kartenansicht a = Neu(f.breite, f.höhe);
        EXPECT_EQ(a.SichtbareKacheln().size(), f.anzahl) << f.breite << "x" << f.höhe;
        EXPECT_EQ(a.KachelFeld(0), (Feld{1, 1}));
        EXPECT_EQ(a.KachelFeld(149), (Feld{15, 10}));
        EXPECT_EQ(a.KachelFeld(155).has_value(), f.spalte16);
        if (f.spalte16) {
            EXPECT_EQ(a.KachelFeld(155), (Feld{16, 6}));
        }
        EXPECT_EQ(a.KachelFeld(163).has_value(), f.zeile11);
        if (f.zeile11) {
            EXPECT_EQ(a.KachelFeld(163), (Feld{4, 11}));
        }
        EXPECT_EQ(a.KachelFeld(175).has_value(), f.spalte16 && f.zeile11);
        EXPECT_EQ(a.X(), 1);
        EXPECT_EQ(a.LeinwandLinks(), 250);
        EXPECT_EQ(a.LeinwandOben(), 1200);
    }
    EXPECT_EQ(Neu(30, 20).KachelFeld(175), (Feld{16, 11}));
}

TEST(Kartenansicht, SprungLegtDieAnsichtAufGanzeFelder) {
    Kartenansicht a = Neu(40, 30);
    EXPECT_TRUE(a.Springen(13, 11));
    EXPECT_EQ(a.LeinwandLinks(), 250 - 960 * 12);
    EXPECT_EQ(a.LeinwandOben(), 1200 - 960 * 10);
    EXPECT_EQ(a.KachelLinks(0), 240 + 960 * 12);
    EXPECT_EQ(a.KachelOben(0), 240 + 960 * 10);
    EXPECT_EQ(a.KachelFeld(0), (Feld{13, 11}));
    EXPECT_EQ(a.KachelFeld(175), (Feld{28, 21}));
    EXPECT_EQ(a.KachelLinks(175), a.KachelLinks(174) + 960);
    EXPECT_EQ(a.KachelOben(175), a.KachelOben(159) + 960);

    // The same origin again does nothing, even while a slow step has the view between fields;
    // forced (a speed option) it lays the view out again.
    a.Scrollen(R::Rechts, 98);
    EXPECT_FALSE(a.Springen(13, 11));
    EXPECT_EQ(a.LeinwandLinks(), 250 - 960 * 12 - 98);
    EXPECT_TRUE(a.Springen(13, 11, true));
    EXPECT_EQ(a.LeinwandLinks(), 250 - 960 * 12);

    // At the right edge the 16th column shows the map's last column once more.
    a.Springen(26, 21);
    EXPECT_EQ(a.KachelFeld(150), (Feld{40, 21}));
    EXPECT_EQ(a.KachelFeld(175), (Feld{40, 30}));
    EXPECT_EQ(a.FeldDerKachel(150), (Feld{41, 21})) << "a click there stands for no field";
}

TEST(Kartenansicht, SprungBleibtAufDerKarte) {
    Kartenansicht a = Neu(40, 30);
    a.Springen(100, -5);
    EXPECT_EQ(a.X(), 26);
    EXPECT_EQ(a.Y(), 1);
    Kartenansicht schmal = Neu(15, 20);
    schmal.Springen(3, 4);
    EXPECT_EQ(schmal.X(), 1);
    EXPECT_EQ(schmal.KachelLinks(150), 240 + 960 * 15) << "a tile the map does not use is not moved";
    EXPECT_FALSE(schmal.KachelFeld(150).has_value());
    EXPECT_EQ(schmal.KachelFeld(160), (Feld{1, 14}));
}

TEST(Kartenansicht, ScrollschritteBisZumNächstenFeld) {
    struct Fall {
        R richtung;
        int schritt, drücke;
    } fälle[] = {{R::Rechts, 98, 10}, {R::Rechts, 480, 2}, {R::Rechts, 960, 1},
                 {R::Runter, 98, 10}, {R::Runter, 480, 2}, {R::Runter, 960, 1}};
    for (const auto& f : fälle) {
        Kartenansicht a = Neu(40, 30);
        EXPECT_EQ(DrückeBisUmschichten(a, f.richtung, f.schritt), f.drücke) << f.schritt;
        EXPECT_EQ(f.richtung == R::Rechts ? a.X() : a.Y(), 2);
    }
    // After nine slow steps the leftmost column's right edge is at 568, not yet behind 565.
    Kartenansicht a = Neu(40, 30);
    for (int n = 0; n < 9; ++n) a.Scrollen(R::Rechts, 98);
    EXPECT_EQ(a.LeinwandLinks() + a.KachelLinks(0) + 960, 568);
}

TEST(Kartenansicht, UmgeschichteteKachelnZeigenDieNeuenFelder) {
    Kartenansicht a = Neu(40, 30);
    a.Scrollen(R::Rechts, 960);
    // The first view column moved to the right of the 16th and shows the column 17.
    EXPECT_EQ(a.KachelLinks(0), 240 + 960 * 16);
    EXPECT_EQ(a.KachelFeld(0), (Feld{17, 1}));
    EXPECT_EQ(a.KachelFeld(160), (Feld{17, 11}));
    EXPECT_EQ(a.FeldDerKachel(0), (Feld{17, 1}));
    EXPECT_EQ(a.FeldDerKachel(1), (Feld{2, 1}));
    a.Scrollen(R::Runter, 960);
    EXPECT_EQ(a.KachelFeld(1), (Feld{2, 12}));
    EXPECT_EQ(a.Y(), 2);
}

TEST(Kartenansicht, AmRechtenRandZeigtDieLetzteSpalteDoppelt) {
    Kartenansicht a = Neu(40, 30);
    a.Springen(25, 1);
    EXPECT_EQ(a.Scrollen(R::Rechts, 960), E::Umgeschichtet);
    EXPECT_EQ(a.X(), 26);
    EXPECT_EQ(a.KachelFeld(0), (Feld{40, 1})) << "column 41 limited to the map";
    EXPECT_EQ(a.Scrollen(R::Rechts, 960), E::Rand);
    EXPECT_EQ(a.Scrollen(R::Runter, 960), E::Umgeschichtet) << "the other direction still moves";
}

TEST(Kartenansicht, LinksMitMittelLässtDenUrsprungAufNull) {
    Kartenansicht a = Neu(40, 30);
    a.Springen(2, 1);
    ASSERT_EQ(a.LeinwandLinks(), -710);
    EXPECT_EQ(a.Scrollen(R::Links, 480, 15360), E::Umgeschichtet);
    EXPECT_EQ(a.LeinwandLinks(), -230);
    EXPECT_EQ(a.X(), 1);
    EXPECT_EQ(a.KachelFeld(150), (Feld{1, 1})) << "column 17 moved to the left and shows column 1";
    EXPECT_EQ(a.Scrollen(R::Links, 480, 15360), E::Umgeschichtet);
    EXPECT_EQ(a.LeinwandLinks(), 250);
    EXPECT_EQ(a.X(), 0);
    EXPECT_EQ(a.KachelLinks(149), -720);
    EXPECT_EQ(a.KachelFeld(149), (Feld{1, 10})) << "column 0 limited to 1, outside the window";
    EXPECT_EQ(a.Scrollen(R::Links, 480, 15360), E::Rand);
    EXPECT_EQ(a.Scrollen(R::Rechts, 480, 15360), E::Umgeschichtet) << "the outside column goes first";
    EXPECT_EQ(a.X(), 1);
}

TEST(Kartenansicht, AufDerKleinstenKarteBewegtKeineTaste) {
    Kartenansicht a = Neu(15, 10);
    for (R r : {R::Rechts, R::Links, R::Runter, R::Hoch}) EXPECT_EQ(a.Scrollen(r, 960), E::Rand);
    for (int taste = 96; taste <= 105; ++taste) EXPECT_FALSE(Tastensprung(taste, 15, 10)) << taste;
}

TEST(Kartenansicht, TastensprüngeUndIhreBedingungen) {
    struct Fall {
        int taste;
        int32_t breite, höhe;
        std::optional<Feld> ziel;
    } fälle[] = {
        {101, 15, 20, Feld{1, 6}},   {101, 40, 30, Feld{13, 11}}, {97, 30, 10, std::nullopt},
        {97, 30, 20, Feld{1, 11}},   {103, 30, 10, Feld{1, 1}},   {105, 15, 20, std::nullopt},
        {105, 40, 30, Feld{26, 1}},  {99, 40, 30, Feld{26, 21}},  {99, 15, 20, Feld{1, 11}},
        {102, 40, 30, std::nullopt},
    };
    for (const auto& f : fälle) EXPECT_EQ(Tastensprung(f.taste, f.breite, f.höhe), f.ziel) << f.taste;
}

TEST(Kartenansicht, SprungZurHauptstadt) {
    struct Fall {
        Feld hauptstadt;
        Feld ziel;
    } fälle[] = {{{5, 3}, {1, 1}}, {{20, 15}, {13, 11}}, {{38, 29}, {26, 21}}};
    for (const auto& f : fälle) {
        Spielzustand s = Karte(40, 30);
        s.Kartenfelder[f.hauptstadt.x][f.hauptstadt.y] = Eigen(Feldart::Hauptstadt, 47);
        EXPECT_EQ(Hauptstadtsprung(s.Kartenfelder), f.ziel);
    }
    Spielzustand s = Karte(40, 30);
    s.Kartenfelder[20][15] = Feindlich(4, Feldart::Hauptstadt);
    s.Kartenfelder[30][15] = 32310; // ends in 310, a coast curve with rails
    EXPECT_FALSE(Hauptstadtsprung(s.Kartenfelder));
}

TEST(Kartenansicht, NachBeliebigenSchrittenStimmenLageUndFeldÜberein) {
    std::mt19937 zufall(17);
    Kartenansicht a = Neu(40, 30);
    const int schritte[] = {98, 480, 960};
    for (int n = 0; n < 3000; ++n) {
        if (zufall() % 50 == 0)
            a.Springen(1 + int(zufall() % 26), 1 + int(zufall() % 21), true);
        else
            a.Scrollen(static_cast<R>(zufall() % 4), schritte[zufall() % 3], 15360, 11505);
        ASSERT_GE(a.X(), 0);
        ASSERT_LE(a.X(), 26);
        ASSERT_GE(a.Y(), 0);
        ASSERT_LE(a.Y(), 21);
        for (int i : a.SichtbareKacheln()) {
            const Feld f = a.FeldDerKachel(i);
            if (f.x >= 1 && f.x <= 40 && f.y >= 1 && f.y <= 30) {
                ASSERT_EQ(a.KachelFeld(i), f) << "tile " << i;
            }
        }
    }
}
