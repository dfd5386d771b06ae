// Uprising and trade war.

#include "Spielaufbau.h"

#include "main/Ereignisse.h"

#include <gtest/gtest.h>

namespace {

const double Fällig = 0.0;         // draws 1: the event breaks out at the next check
const double NichtFällig = 0.9999; // draws 25

} // namespace

TEST(Aufstand, ControlByOrderKeepers) {
    struct Fall {
        const char* name;
        int64_t köpfe;
        int32_t ordnung;
        Hilfethemen themen;
    };
    const Fall fälle[] = {
        {"300 capped to 200, 25 keep order", 300, 25, {"Aufstand ausgebrochen", "Aufstand unter Kontrolle"}},
        {"300 capped to 200, 24 keep order", 300, 24, {"Aufstand ausgebrochen", "Aufstand ausßer Kontrolle"}},
        {"15 and one", 15, 1, {"Aufstand ausgebrochen", "Aufstand unter Kontrolle"}},
        {"7 and none", 7, 0, {"Aufstand ausgebrochen", "Aufstand unter Kontrolle"}},
        {"16 and one", 16, 1, {"Aufstand ausgebrochen", "Aufstand ausßer Kontrolle"}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        s.Runde = 15;
        s.AufstandFällig = 1;
        s.Ordnungseinheiten.Füllen(0);
        s.Ordnungseinheiten[Einheitentyp::Artillerie] = f.ordnung;
        s.TransportLimit.Füllen(3);
        plattform::ZufallSkript z{NichtFällig};
        EXPECT_EQ(AufstandPrüfen(s, z, f.köpfe), f.themen) << f.name;
        const bool außer = f.themen.back() == "Aufstand ausßer Kontrolle";
        for (int32_t limit : s.TransportLimit) EXPECT_EQ(limit, außer ? 0 : 3) << f.name;
        EXPECT_EQ(s.AufstandFällig, 25) << f.name;
    }
}

TEST(Aufstand, OnlyFromTurn15AndAlwaysDrawnAnew) {
    Spielzustand s = NeuesTestspiel();
    s.Runde = 14;
    s.AufstandFällig = 1;
    plattform::ZufallSkript z{Fällig};
    EXPECT_TRUE(AufstandPrüfen(s, z, 500).empty());
    EXPECT_EQ(s.AufstandFällig, 1);
    EXPECT_EQ(z.Übrig(), 0u);
}

TEST(Handelskrieg, ControlByEscorts) {
    struct Fall {
        int32_t handelsschiffe, geleit;
        bool außer;
    };
    const Fall fälle[] = {{5, 2, false}, {5, 1, true}, {0, 0, false}};
    for (const Fall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        s.Runde = 15;
        s.HandelskriegFällig = 1;
        s.Schiffe.Füllen(0);
        s.Schiffe[Schiffstyp::Frachter] = f.handelsschiffe; // counted as ships, not as cargo room
        s.Schiffe[Schiffstyp::Linienschiffe] = 9;
        s.Geleitschiffe.Füllen(0);
        s.Geleitschiffe[Kriegsschiffstyp::Linienschiffe] = f.geleit;
        s.FKauf.Füllen(1);
        s.FVerkauf.Füllen(2);
        s.NKauf.Füllen(3);
        s.NVerkauf.Füllen(4);
        plattform::ZufallSkript z{NichtFällig};
        const Hilfethemen themen = HandelskriegPrüfen(s, z);
        EXPECT_EQ(themen,
                  (Hilfethemen{"Handelskrieg ausgebrochen",
                               f.außer ? "Handelskrieg außer Kontrolle" : "Handelskrieg unter Kontrolle"}));
        for (auto* reihe : {&s.FKauf, &s.FVerkauf})
            for (int32_t n : *reihe) EXPECT_EQ(n == 0, f.außer);
        for (auto* reihe : {&s.NKauf, &s.NVerkauf})
            for (int32_t n : *reihe) EXPECT_EQ(n == 0, f.außer);
    }
}
