// The overview's frame, clicks, pointer, colours and size, and the colour editor's arithmetic.

#include "Kartenhilfe.h"

#include "map/Farbeditor.h"
#include "map/Uebersichtsrahmen.h"
#include "state/Startwerte.h"

#include <gtest/gtest.h>

TEST(Uebersichtsrahmen, FünfzigPunkteAufDenOberenLinkenPixelnDerRandfelder) {
    const Rahmenpunkte r = RahmenBerechnen(3, 5);
    EXPECT_EQ(r[0], (Pixel{4, 8}));
    EXPECT_EQ(r[14], (Pixel{32, 8}));
    EXPECT_EQ(r[15], (Pixel{4, 26}));
    EXPECT_EQ(r[29], (Pixel{32, 26}));
    EXPECT_EQ(r[30], (Pixel{4, 8})) << "the corners are set twice";
    EXPECT_EQ(r[39], (Pixel{4, 26}));
    EXPECT_EQ(r[40], (Pixel{32, 8}));
    EXPECT_EQ(r[49], (Pixel{32, 26}));
    EXPECT_EQ(FeldDesPixels(33, 27), (Feld{17, 14}));
}

TEST(Uebersichtsrahmen, KlickSetztDasFeldInDieAchteSpalteUndBleibtAufDerKarte) {
    struct Fall {
        int32_t px, py;
        std::optional<Feld> ziel;
    } fälle[] = {
        {40, 30, Feld{14, 12}},
        {0, 0, Feld{1, 1}},
        {79, 59, Feld{26, 21}},
        {500, 500, Feld{26, 21}},
    };
    for (const auto& f : fälle) EXPECT_EQ(KlickZiel(f.px, f.py, 40, 30), f.ziel) << f.px;
    EXPECT_FALSE(KlickZiel(10, 10, 15, 10)) << "nothing on a 15 x 10 map";
    EXPECT_EQ(KlickZiel(10, 10, 15, 11), (Feld{1, 2}));
    EXPECT_EQ(ZeigerFeld(79, 59, 40, 30), (Feld{40, 30}));
    EXPECT_FALSE(ZeigerFeld(80, 10, 40, 30));
}

TEST(Uebersichtsrahmen, FensterbreiteMitMindestmaß) {
    EXPECT_EQ(Übersichtsbreite(30 * 30), 3585);
    EXPECT_EQ(Übersichtsbreite(1704), 3585) << "3594 is set to 3585 too";
    EXPECT_EQ(Übersichtsbreite(1705), 3595);
    EXPECT_EQ(Übersichtsbreite(3000), 4890);
    EXPECT_EQ(Übersichtshöhe(600), 2130);
}

TEST(Uebersichtsrahmen, FarbenDerBeidenDarstellungen) {
    Spielzustand s;
    StandardfarbenSetzen(s);
    EXPECT_EQ(Übersichtspunktfarbe(s, 1201, true), 0);
    EXPECT_EQ(Übersichtspunktfarbe(s, 1810, true), 128 + 65536 * 128);
    EXPECT_EQ(Übersichtspunktfarbe(s, 2201, true), 255);
    EXPECT_EQ(Übersichtspunktfarbe(s, 2701, true), 255 + 256 * 128 + 65536 * 64);
    EXPECT_EQ(Übersichtspunktfarbe(s, 3310, true), 128 + 256 * 128);
    EXPECT_EQ(Übersichtspunktfarbe(s, 10201, true), Übersichtsgrund) << "own land shows the ground";
    EXPECT_EQ(Übersichtspunktfarbe(s, 32610, false), s.Übersichtsfarbe[41]);
    EXPECT_EQ(Übersichtspunktfarbe(s, 2810, false), s.Übersichtsfarbe[41]);
    EXPECT_EQ(Übersichtspunktfarbe(s, 0, false), 0) << "no kind: black";
    EXPECT_EQ(Rahmenfarbe(true), 0xFFFFFF);
    EXPECT_EQ(Rahmenfarbe(false), 0);
}

TEST(Farbeditor, ZerlegenUndZusammensetzen) {
    EXPECT_EQ(FarbeZerlegen(FarbeBilden(12, 200, 255)), (Farbanteile{12, 200, 255}));
    EXPECT_EQ(FarbeZerlegen(0), (Farbanteile{}));
}

TEST(Farbeditor, ZahlenfeldWirdBegrenztUndGerundet) {
    struct Fall {
        const char* text;
        Feldeingabe erwartet;
    } fälle[] = {
        {"300", {"255", 255}},        {"-5", {"0", 0}},           {"12.6", {std::nullopt, 13}},
        {"12.5", {std::nullopt, 12}}, {"abc", {std::nullopt, 0}}, {"  77x", {std::nullopt, 77}},
        {"", {std::nullopt, 0}},
    };
    for (const auto& f : fälle) EXPECT_EQ(FarbfeldLesen(f.text), f.erwartet) << f.text;
}

TEST(Farbeditor, StandardfarbenOhneDieFarbenDesSpielsZuÄndern) {
    const Farbtabelle t = Standardfarbtabelle();
    for (int i = 0; i <= 41; ++i) EXPECT_EQ(t[i], Standardfarbe(i));
}
