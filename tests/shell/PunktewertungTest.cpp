// The score of a won game: the ten formulas with their exclusions, the count-up, the print-out,
// the high-score line and the message.

#include "shell/Punktewertung.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A state that scores nothing anywhere.
Spielzustand Leer() {
    Spielzustand s;
    s.Runde = 272;
    return s;
}

} // namespace

TEST(Punktewertung, EachCategoryValuesItsPartOfTheGame) {
    using E = Einheitentyp;
    using S = Schiffstyp;
    struct Fall {
        const char* was;
        void (*setzen)(Spielzustand&);
        int kategorie;
        int32_t punkte;
    };
    const Fall fälle[] = {
        {"money 999", [](Spielzustand& s) { s.Geld = 999; }, 1, 0},
        {"money 1000", [](Spielzustand& s) { s.Geld = 1000; }, 1, 1},
        {"money 2000999", [](Spielzustand& s) { s.Geld = 2000999; }, 1, 2000},
        {"turn 1", [](Spielzustand& s) { s.Runde = 1; }, 2, 2710},
        {"turn 300", [](Spielzustand& s) { s.Runde = 300; }, 2, 0},
        {"workers", [](Spielzustand& s) { s.Arbeiter.Füllen(1); }, 3, 350},
        {"raw workers",
         [](Spielzustand& s) {
             s.Rohstoffarbeiter.Füllen(1);
             s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold] = 100;
         },
         4, 550},
        {"industry",
         [](Spielzustand& s) {
             s.Kapazität.Füllen(1);
             s.Kapazität[Fabrik::Rangierbahnhof] = 100;
         },
         5, 350},
        {"goods",
         [](Spielzustand& s) {
             s.Lagerbestand.Füllen(2);
             s.Lagerbestand[Ware::Waggons] = 100;
         },
         6, 42},
        {"units",
         [](Spielzustand& s) {
             s.Einheiten[E::Plänkler] = 2;
             s.Einheiten[E::Pioniere] = 50;
             s.Einheiten[E::Saboteure] = 50;
             s.Einheiten[E::Eisenbahngeschütze] = 1;
         },
         7, 2 * 33 + 187},
        {"warships",
         [](Spielzustand& s) {
             s.Schiffe[S::Frachter] = 10;
             s.Schiffe[S::Fregatten] = 1;
             s.Schiffe[S::Schlachtschiffe] = 2;
         },
         8, 43 + 2 * 233},
        {"merchant room", [](Spielzustand& s) { s.Handelsschiffskapazität = 16; }, 9, 160},
        {"wagons", [](Spielzustand& s) { s.Lagerbestand[Ware::Waggons] = 12; }, 10, 120},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Leer();
        f.setzen(s);
        EXPECT_EQ(PunkteBerechnen(s)[f.kategorie], f.punkte) << f.was;
    }
}

TEST(Punktewertung, AHugeArmyIsCappedInsteadOfWrappingNegative) {
    Spielzustand s = Leer();
    s.Einheiten.Füllen(2'000'000'000);
    EXPECT_EQ(PunkteBerechnen(s)[7], INT32_MAX);
}

TEST(Hochzählung, EachCategoryCountsUpToItsPointsAndAnEmptyOneTakesOneTick) {
    Kategoriepunkte p{};
    p[1] = 2;
    p[3] = 1;
    p[10] = 1;
    Hochzählung z(p);
    std::vector<std::pair<int, int32_t>> gezeigt;
    while (auto a = z.Schritt()) gezeigt.push_back({a->Kategorie, a->Wert});
    EXPECT_TRUE(z.Fertig());
    const std::vector<std::pair<int, int32_t>> erwartet = {{1, 1}, {1, 2}, {2, 0}, {3, 1}, {4, 0}, {5, 0},
                                                           {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 1}};
    EXPECT_EQ(gezeigt, erwartet);
}

TEST(Hochzählung, ANegativeCategoryShowsItsValueAndPassesOn) {
    Kategoriepunkte p{};
    p[1] = -5;
    Hochzählung z(p);
    auto a = z.Schritt();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Wert, -5);
    EXPECT_EQ(z.AktuelleKategorie, 2);
}

TEST(Punktewertung, ThePrintOutListsTheCategoriesAlignedWithoutBonus) {
    Kategoriepunkte p{};
    for (int k = 1; k <= Kategorien; ++k) p[k] = k * 100;
    const auto z = PunktewertungDrucktext(p, "03.05.24");
    ASSERT_EQ(z.size(), 17u);
    EXPECT_EQ(z[2], "Punktewertung (Tarvo):");
    EXPECT_EQ(z[3], "[Vom 03.05.24]");
    EXPECT_EQ(z[5], "Punkte durch Geld                   : 100");
    EXPECT_EQ(z[13], "Punkte durch Handelsschiffskapazität: 900");
    EXPECT_EQ(z[16], "Gesamte Punkte                      : 5500");
    // The labels are 38 characters long (not bytes: three of them hold an umlaut).
    auto zeichen = [](const std::string& t) {
        return std::count_if(t.begin(), t.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (int k = 1; k <= Kategorien; ++k)
        EXPECT_EQ(zeichen(z[4 + k]), 38 + zeichen(std::to_string(k * 100))) << z[4 + k];
}

TEST(Punktewertung, TheHighScoreLineAndTheMessage) {
    EXPECT_EQ(Punktezeile(1234, "Spieler", true), "  1234: Spieler (Bonus)");
    EXPECT_EQ(Punktezeile(1234, "Spieler", false), "  1234: Spieler");
    EXPECT_EQ(Punktezeile(123456, "", false), "123456: ");
    EXPECT_EQ(Punktezeile(12345678, "X", false), "12345678: X") << "a longer total is written in full";
    EXPECT_EQ(PunktemeldungText(1234), "Sie haben 1234 Punkte erreicht!");
}
