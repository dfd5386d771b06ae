#include "state/Feldwert.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using G = Gleisstück;

TEST(Feldwert, AlleWerteZerlegenUndZurückbilden) {
    const auto werte = AlleFeldwerte();
    ASSERT_EQ(werte.size(), size_t{FeldwertAnzahl});
    EXPECT_EQ(werte.front(), 1201);
    EXPECT_EQ(werte.back(), 32610);
    EXPECT_EQ(std::set<int32_t>(werte.begin(), werte.end()).size(), werte.size());
    for (int32_t w : werte) {
        auto f = FeldwertZerlegen(w);
        ASSERT_TRUE(f) << w;
        EXPECT_EQ(FeldwertBilden(*f), w);
        EXPECT_LE(w, INT16_MAX);
    }
}

TEST(Feldwert, NurDieGültigenWerteSindFeldwerte) {
    const auto werte = AlleFeldwerte();
    const std::set<int32_t> gültig(werte.begin(), werte.end());
    for (int32_t w = -1000; w <= 40000; ++w) EXPECT_EQ(IstFeldwert(w), gültig.count(w) == 1) << w;
    EXPECT_FALSE(IstFeldwert(INT32_MIN));
    EXPECT_FALSE(IstFeldwert(INT32_MAX));
}

TEST(Feldwert, Grenzwerte) {
    struct Fall {
        int32_t wert;
        std::optional<Feldinhalt> inhalt;
    } fälle[] = {
        {1200, std::nullopt},
        {1201, Feldinhalt{1, Feldart::Land, 0}},
        {1701, Feldinhalt{2, Feldart::Land, 0}}, // ends in 701
        {2810, Feldinhalt{4, Feldart::Hauptstadt, 0}},
        {3310, Feldinhalt{5, Feldart::Hauptstadt, 0}},
        {3311, std::nullopt},
        {3701, std::nullopt}, // no enemy 6
        {10000, std::nullopt},
        {10201, Feldinhalt{Spieler, Feldart::Land, 0}},
        {10310, Feldinhalt{Spieler, Feldart::Hauptstadt, 0}},
        {10701, std::nullopt}, // state 1: its span reads as state 0, where 701 is no kind
        {11000, std::nullopt},
        {11201, Feldinhalt{Spieler, Feldart::Land, 2}},
        {11701, Feldinhalt{Spieler, Feldart::Land, 3}},
        {31701, Feldinhalt{Spieler, Feldart::Land, 43}},
        {31810, Feldinhalt{Spieler, Feldart::Hauptstadt, 43}},
        {31900, std::nullopt},
        {31901, Feldinhalt{Spieler, Feldart::Land, 44}},
        {32010, Feldinhalt{Spieler, Feldart::Hauptstadt, 44}},
        {32100, std::nullopt},
        {32101, Feldinhalt{Spieler, Feldart::Land, 45}},
        {32310, Feldinhalt{Spieler, Feldart::KüstenkurveAol, 46}}, // ends in 310, no capital
        {32501, Feldinhalt{Spieler, Feldart::Land, 47}},
        {32610, Feldinhalt{Spieler, Feldart::Hauptstadt, 47}},
        {32611, std::nullopt},
        {32701, std::nullopt},
        {0, std::nullopt},
        {-1201, std::nullopt},
    };
    for (const auto& f : fälle) EXPECT_EQ(FeldwertZerlegen(f.wert), f.inhalt) << f.wert;
}

TEST(Feldwert, ObersteZuständeLiegenImRasterVon200) {
    EXPECT_EQ(Basiswert(43), 31500);
    EXPECT_EQ(Basiswert(44), 31700);
    EXPECT_EQ(Basiswert(45), 31900);
    EXPECT_EQ(Basiswert(46), 32100);
    EXPECT_EQ(Basiswert(47), 32300);
    EXPECT_EQ(Basiswert(1), 10500);
    EXPECT_THROW(Basiswert(48), std::out_of_range);
    EXPECT_THROW(Basiswert(-1), std::out_of_range);
}

TEST(Feldwert, GleiseNurAufEigenemLandMitZustand) {
    EXPECT_FALSE(HatGleise(10201));
    EXPECT_TRUE(HatGleise(11201));
    EXPECT_FALSE(HatGleise(1201));
}

TEST(Feldwert, BildenWeistUnmöglicheInhalteAb) {
    EXPECT_THROW(FeldwertBilden({Spieler, 200, 0}), std::invalid_argument);
    EXPECT_THROW(FeldwertBilden({Spieler, Feldart::Land, 1}), std::invalid_argument);
    EXPECT_THROW(FeldwertBilden({Spieler, Feldart::Land, 48}), std::invalid_argument);
    EXPECT_THROW(FeldwertBilden({6, Feldart::Land, 0}), std::invalid_argument);
    EXPECT_THROW(FeldwertBilden({1, Feldart::Land, 2}), std::invalid_argument);
    EXPECT_EQ(FeldwertBilden({3, Feldart::Wasser, 0}), 2202);
}

TEST(Feldart, NummernIndexeUndNamen) {
    struct Fall {
        int nummer, index;
        const char* name;
    } fälle[] = {{201, 0, "Land"},
                 {214, 13, "Küstenkurve (iur)"},
                 {218, 17, "Hafen (links)"},
                 {251, 18, "Hügel (keine Vorkommen)"},
                 {260, 27, "Tundra (Ölvorkommen)"},
                 {264, 31, "Sumpf (Ölvorkommen)"},
                 {301, 32, "Stadt"},
                 {308, 39, "Fruchtbares Hügelland"},
                 {310, 41, "Hauptstadt"}};
    for (const auto& f : fälle) {
        EXPECT_EQ(FeldartIndex(f.nummer), f.index);
        EXPECT_EQ(FeldartNummer(f.index), f.nummer);
        EXPECT_STREQ(FeldartName(f.index), f.name);
    }
    for (int n : {0, 200, 219, 250, 265, 300, 311, 701}) EXPECT_EQ(FeldartIndex(n), -1) << n;
    for (int i = 0; i < Feldart::Anzahl; ++i) EXPECT_EQ(FeldartIndex(FeldartNummer(i)), i);
    EXPECT_THROW(FeldartNummer(42), std::out_of_range);
    EXPECT_THROW(FeldartName(-1), std::out_of_range);
}

TEST(Gleiszustand, StückeNamenUndKanten) {
    EXPECT_STREQ(GleisstückName(G::Oben), "Gleis (oben)");
    EXPECT_STREQ(GleisstückName(G::Links), "Gleis (links)");
    EXPECT_STREQ(GleisstückName(G::KurveObenLinks), "Kurve (oben-links)");
    EXPECT_STREQ(GleisstückName(G::KurveUntenRechts), "Kurve (unten-rechts)");
    EXPECT_EQ(Kanten(G::Rechts), (std::vector<Kante>{Kante::Rechts}));
    EXPECT_EQ(Kanten(G::KurveUntenLinks), (std::vector<Kante>{Kante::Unten, Kante::Links}));
    EXPECT_FALSE(IstKurve(G::Links));
    EXPECT_TRUE(IstKurve(G::KurveObenRechts));
}

TEST(Gleiszustand, Stichproben) {
    struct Fall {
        int zustand;
        Gleisstücke stücke;
    } fälle[] = {
        {0, Stücke({})},
        {2, Stücke({G::Oben})},
        {4, Stücke({G::Links})},
        {5, Stücke({G::Rechts})},
        {16, Stücke({G::Oben, G::Unten, G::Rechts, G::Links})},
        {17, Stücke({G::KurveObenLinks})},
        {18, Stücke({G::KurveObenRechts})},
        {31, Stücke({G::KurveObenRechts, G::KurveUntenLinks})},
        {43, Stücke({G::Oben, G::Links, G::KurveUntenRechts})},
        {46, Stücke({G::Rechts, G::KurveObenLinks, G::KurveUntenLinks})},
        {47, Stücke({G::Links, G::KurveObenRechts, G::KurveUntenRechts})},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(StückeVon(f.zustand), f.stücke) << f.zustand;
        EXPECT_EQ(ZustandVon(f.stücke), f.zustand);
    }
    EXPECT_THROW(StückeVon(1), std::out_of_range);
    EXPECT_THROW(StückeVon(48), std::out_of_range);
}

// A set is a state exactly when no straight piece lies on an edge a curve of the set touches.
TEST(Gleiszustand, DieSiebenundvierzigZulässigenSätze) {
    std::set<int> zustände;
    for (unsigned bits = 0; bits < 256; ++bits) {
        const Gleisstücke satz(bits);
        bool zulässig = true;
        for (int gerade = 0; gerade < 4; ++gerade)
            for (int kurve = 4; kurve < 8; ++kurve) {
                const auto kanten = Kanten(Gleisstück(kurve));
                const Kante kante = Kanten(Gleisstück(gerade))[0];
                if (satz[gerade] && satz[kurve] && (kanten[0] == kante || kanten[1] == kante))
                    zulässig = false;
            }
        auto z = ZustandVon(satz);
        EXPECT_EQ(z.has_value(), zulässig) << satz;
        if (z) {
            EXPECT_TRUE(zustände.insert(*z).second);
            EXPECT_EQ(StückeVon(*z), satz);
        }
    }
    EXPECT_EQ(zustände.size(), 47u);
    EXPECT_EQ(zustände.count(1), 0u);
}
