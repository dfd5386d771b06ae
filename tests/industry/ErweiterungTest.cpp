// Capacity expansion: what the dialog shows, and the four ways a factory window goes on.

#include "Spielaufbau.h"

#include "industry/Erweiterung.h"

#include <gtest/gtest.h>

TEST(Erweiterung, TheDialogMarksEveryMissingUnitFromTheLeft) {
    struct Fall {
        int32_t stahl, bauholz;
        Erweiterungsbedarf bedarf;
    };
    const Fall fälle[] = {
        {4, 7, {false, 1, 0}},  {0, 0, {false, 5, 5}},   {5, 5, {true, 0, 0}},
        {30, 2, {false, 0, 3}}, {-3, 12, {false, 5, 0}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        s.Lagerbestand[Ware::Stahl] = f.stahl;
        s.Lagerbestand[Ware::Bauholz] = f.bauholz;
        const Erweiterungsbedarf b = ErweiterungsbedarfVon(s);
        EXPECT_EQ(b.möglich, f.bedarf.möglich) << f.stahl << " " << f.bauholz;
        EXPECT_EQ(b.stahlLinien, f.bedarf.stahlLinien) << f.stahl;
        EXPECT_EQ(b.bauholzLinien, f.bedarf.bauholzLinien) << f.bauholz;
    }
}

TEST(Erweiterung, ConfirmingOrdersOnceCancellingTakesBack) {
    Spielzustand s = NeuesTestspiel();
    s.Lagerbestand[Ware::Stahl] = 10;
    s.Lagerbestand[Ware::Bauholz] = 10;
    Meldungen ListLauf;
    // Cancelled with nothing ordered: nothing at all.
    const Spielzustand vorher = s;
    EXPECT_FALSE(ErweiterungEntscheiden(s, ListLauf, Fabrik::Sägewerk, false));
    EXPECT_TRUE(s == vorher);
    EXPECT_TRUE(ListLauf.Leer());

    EXPECT_TRUE(ErweiterungEntscheiden(s, ListLauf, Fabrik::Sägewerk, true));
    EXPECT_EQ(s.Erweiterung[Fabrik::Sägewerk], 1);
    EXPECT_EQ(s.Lagerbestand[Ware::Stahl], 5);
    EXPECT_EQ(s.Lagerbestand[Ware::Bauholz], 5);
    // Confirmed again in the same turn: nothing is paid twice and nothing queued.
    EXPECT_TRUE(ErweiterungEntscheiden(s, ListLauf, Fabrik::Sägewerk, true));
    EXPECT_EQ(s.Lagerbestand[Ware::Stahl], 5);
    EXPECT_FALSE(ErweiterungEntscheiden(s, ListLauf, Fabrik::Sägewerk, false));
    EXPECT_EQ(s.Erweiterung[Fabrik::Sägewerk], 0);
    EXPECT_EQ(s.Lagerbestand[Ware::Stahl], 10);
    EXPECT_EQ(s.Lagerbestand[Ware::Bauholz], 10);
    EXPECT_EQ(ListLauf.Alle(),
              (std::vector<std::string>{"Kapazitäts-Erweiterung des Sägewerks auf 7",
                                        "Rücknahme Kapazitäts-Erweiterung des Sägewerks auf 7"}));
}

TEST(Erweiterung, EachFactoryHasItsLines) {
    struct Fall {
        Fabrik f;
        const char *bestellt, *zurück;
    };
    const Fall fälle[] = {
        {Fabrik::Textilfabrik, "Kapazitäts-Erweiterung der Textilfabrik auf 7",
         "Rücknahme Kapazitäts-Erweiterung der Textilfabrik auf 7"},
        {Fabrik::Stahlwerk, "Kapazitäts-Erweiterung des Stahlwerks auf 7",
         "Rücknahme Kapazitäts-Erweiterung des Stahlwerks auf 7"},
        {Fabrik::Möbelfabrik, "Kapazitäts-Erweiterung der Möbelfabrik auf 6",
         "Rücknahme Kapazitäts-Erweiterung der Möbelfabrik auf 6"},
        {Fabrik::Bekleidungsfabrik, "Kapazitäts-Erweiterung der Bekleidungsfabrik auf 6",
         "Rücknahme der Kapazitäts-Erweiterung der Bekleidungsfabrik auf 6"},
        {Fabrik::Metallwerke, "Kapazitäts-Erweiterung der Metallwerke auf 6",
         "Rücknahme Kapazitäts-Erweiterung der Metallwerke auf 6"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        Meldungen ListLauf;
        ErweiterungEntscheiden(s, ListLauf, f.f, true);
        ErweiterungEntscheiden(s, ListLauf, f.f, false);
        EXPECT_EQ(ListLauf.Alle(), (std::vector<std::string>{f.bestellt, f.zurück}));
    }
}
