// The trade book's record, its 92 lines, reading, deleting and the browse search.

#include "Neuspiel.h"
#include "Testumgebung.h"

#include "trade/Handelsbuch.h"

#include <gtest/gtest.h>

namespace {

Handelsbucheintrag Eintrag(int32_t runde) {
    Handelsbucheintrag e;
    e.Runde = runde;
    for (int r = 0; r < Handelsbuchreihen; ++r) e.Zeilen[r] = {1000, 0, 1000, 0};
    return e;
}

std::vector<std::string> Datei(std::initializer_list<int32_t> runden) {
    std::vector<std::string> d;
    for (int32_t r : runden) {
        const auto z = Handelsbuchzeilen(Eintrag(r));
        d.insert(d.end(), z.begin(), z.end());
    }
    return d;
}

} // namespace

TEST(Handelsbuch, AbschlussUndSeine92Zeilen) {
    Spielzustand s = Neuspiel();
    s.Runde = 12;
    s.FKauf[Fertigware::Stahl] = 3;          // row 8, 3000 spent
    s.NVerkauf[Rohware::Fisch] = 4;          // row 19, 2000 earned
    s.FPreis[Fertigware::Kraftstoff] = 1100; // row 9 stays in the record although hidden
    s.UnterhaltMilitär = -400;
    s.UnterhaltSchiffe = -100;
    s.Zinsen = 150;
    s.Zinssatz = 7;
    s.SonstigerSaldo = -50;
    const Handelsbucheintrag e = Abschlusseintrag(s);
    EXPECT_EQ(s.Handelssaldo, -1000);
    const Handelsbuchsummen summe = Summen(e);
    EXPECT_EQ(summe.Gekauft, -3000);
    EXPECT_EQ(summe.Verkauft, 2000);
    EXPECT_EQ(summe.Zinsbetrag, -150);
    EXPECT_EQ(summe.Gesamt, -1000 - 400 - 100 - 150 - 50);

    const auto z = Handelsbuchzeilen(e);
    ASSERT_EQ(z.size(), 92u);
    EXPECT_EQ(z[0], "R:12");
    EXPECT_EQ(z[1], "G:");
    EXPECT_EQ(z[2 + 2 * 8], "1000");
    EXPECT_EQ(z[3 + 2 * 8], "3");
    EXPECT_EQ(z[2 + 2 * 9], "1100");
    EXPECT_EQ(z[44], "V:");
    EXPECT_EQ(z[46 + 2 * 19], "4");
    EXPECT_EQ(z[87], "-400");
    EXPECT_EQ(z[89], "-150 (7%)");
    EXPECT_EQ(z[90], "-50");
    EXPECT_EQ(z[91], "");
    EXPECT_EQ(EintragLesen(z, "12"), e);

    // A turn without trade or interest: every amount "0", the interest "0" and no interest term.
    Spielzustand still = Neuspiel();
    still.SonstigerSaldo = 0;
    const Handelsbucheintrag leer = Abschlusseintrag(still);
    EXPECT_EQ(leer.Zinstext, "0");
    EXPECT_EQ(Summen(leer).Gesamt, 0);
    EXPECT_EQ(Handelsbuchzeilen(leer)[3], "0");
}

TEST(Handelsbuch, LesenNachGenauemRundentext) {
    auto d = Datei({5, 7, 5});
    d[92 * 2 + 3] = "7"; // a second record of turn 5 with other figures: the first one counts
    EXPECT_EQ(EintragLesen(d, "5"), Eintrag(5));
    EXPECT_FALSE(EintragLesen(d, "05"));
    EXPECT_FALSE(EintragLesen(d, "6"));

    // Damaged from outside: a non-number reads 0, a record out of shape or cut short is not found.
    auto kaputt = Datei({3, 4});
    kaputt[3] = "abc";
    EXPECT_EQ(EintragLesen(kaputt, "3")->Zeilen[0].Kaufmenge, 0);
    kaputt[92 + 44] = "X:";
    EXPECT_FALSE(EintragLesen(kaputt, "4"));
    kaputt.resize(92 + 50);
    EXPECT_FALSE(EintragLesen(kaputt, "4"));
    EXPECT_FALSE(NächsteRunde(kaputt, 9, -1, 10) == 4);

    // Every figure at its end: the sums hold at their bounds instead of wrapping round.
    auto voll = Datei({6});
    for (size_t i = 2; i <= 90; ++i)
        if (i != 44 && i != 89) voll[i] = "99999999999";
    voll[89] = "99999999999999999999 (7%)";
    const Handelsbuchsummen summe = Summen(*EintragLesen(voll, "6"));
    EXPECT_LT(summe.Gekauft, 0);
    EXPECT_GT(summe.Verkauft, 0);
    EXPECT_EQ(summe.Zinsbetrag, INT64_MAX);
    EXPECT_EQ(summe.Gesamt, INT64_MAX);
}

TEST(Handelsbuch, LöschenNimmtAlleEinträgeDerRunde) {
    const auto d = Datei({2, 5, 2});
    EXPECT_EQ(RundeEntfernen(d, "2"), Datei({5}));
    EXPECT_EQ(RundeEntfernen(d, "3"), d);
    EXPECT_EQ(RundeEntfernen(d, "05"), d);
}

TEST(Handelsbuch, SucheMitUmlauf) {
    // Records of turns 2 and 5 in turn 8: browsing covers 1..7.
    const auto d = Datei({2, 5});
    struct Fall {
        const char* name;
        int64_t beginn;
        int richtung;
        std::optional<int32_t> gefunden;
    };
    const Fall fälle[] = {
        {"back from 7 tries 7, 6, 5", 7, -1, 5},
        {"back from 4", 4, -1, 2},
        {"back from 1 wraps to 7, 6, 5", 1, -1, 5},
        {"forward from 6 wraps to 1, 2", 6, +1, 2},
        {"forward from 3", 3, +1, 5},
        {"a start past the newest turn counts from it", 98, -1, 5},
        {"a start below 1 going forward counts from 1", -4, +1, 2},
    };
    for (const Fall& f : fälle) EXPECT_EQ(NächsteRunde(d, f.beginn, f.richtung, 8), f.gefunden) << f.name;
    EXPECT_EQ(NächsteRunde({}, 3, -1, 4), std::nullopt);
    EXPECT_EQ(NächsteRunde(d, 1, -1, 1), std::nullopt);          // turn 1: nothing to browse
    EXPECT_EQ(NächsteRunde(Datei({9}), 3, -1, 8), std::nullopt); // a record past the range
}

TEST(Handelsbuch, DateiAnhängenUndLöschen) {
    Testordner ordner;
    ordner.Schreiben("handel.lst", "");
    EintragAnhängen(Eintrag(1));
    EintragAnhängen(Eintrag(2));
    EXPECT_EQ(HandelsbuchLesen(), Datei({1, 2}));
    EXPECT_EQ(ordner.Lesen("handel.lst").substr(0, 10), "R:1\r\nG:\r\n1");
    EintragLöschen("1");
    EXPECT_EQ(HandelsbuchLesen(), Datei({2}));
    EXPECT_FALSE(std::filesystem::exists(ordner / "handel.tmp"));
}
