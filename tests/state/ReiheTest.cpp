#include "state/Kartenraster.h"
#include "state/Spielzustand.h"

#include <gtest/gtest.h>

namespace {
template <class R, class I>
concept Indexierbar = requires(R r, I i) {
    r[i];
};
} // namespace

// An array indexed by its enumeration accepts that enumeration and plain numbers, never another one.
static_assert(Indexierbar<decltype(Spielzustand::Lagerbestand), Ware>);
static_assert(Indexierbar<decltype(Spielzustand::Lagerbestand), int>);
static_assert(!Indexierbar<decltype(Spielzustand::Lagerbestand), Rohware>);
static_assert(!Indexierbar<decltype(Spielzustand::Feindschiffe), Schiffstyp>);
static_assert(!Indexierbar<decltype(Spielzustand::Kursverlauf), Feind>);

TEST(Reihe, GrenzenWieDeklariert) {
    Spielzustand s;
    EXPECT_NO_THROW(s.Lagerbestand[Ware::Waggons]);
    EXPECT_THROW(s.Lagerbestand[22], std::out_of_range);
    EXPECT_THROW(s.Lagerbestand[-1], std::out_of_range);

    EXPECT_NO_THROW(s.FeindAktiv[Feind::Schwarz]);
    EXPECT_NO_THROW(s.FeindAktiv[5]);
    EXPECT_THROW(s.FeindAktiv[0], std::out_of_range);
    EXPECT_THROW(s.FeindAktiv[6], std::out_of_range);

    // The rail yard has a capacity but no expansion slot; a loop over the factories asks first.
    EXPECT_NO_THROW(s.Kapazität[Fabrik::Rangierbahnhof]);
    EXPECT_THROW(s.Erweiterung[Fabrik::Rangierbahnhof], std::out_of_range);
    EXPECT_FALSE(s.Erweiterung.Hält(Fabrik::Rangierbahnhof));
    EXPECT_TRUE(s.Erweiterung.Hält(Fabrik::Ölraffinerie));
    EXPECT_EQ(s.Erweiterung.Indizes().back(), Fabrik::Ölraffinerie);
    EXPECT_EQ(s.Kaufrunde.Indizes().size(), 27u);

    // Slot 12 of the building marks and the unused technology slots are valid.
    EXPECT_NO_THROW(s.GebäudeBesucht[Gebäude::Unbenutzt]);
    EXPECT_NO_THROW(s.Kaufrunde[26]);
    EXPECT_THROW(s.Kaufrunde[27], std::out_of_range);

    // The party lists hold the player at 0; an enemy's number is its party.
    s.KampfverlaufMilitär[Feind::Braun][10] = 4;
    EXPECT_EQ(s.KampfverlaufMilitär[5][10], 4);
    EXPECT_NO_THROW(s.KampfverlaufSchiffe[ParteiSpieler][1]);
    EXPECT_THROW(s.KampfverlaufSchiffe[0][0], std::out_of_range);
    EXPECT_THROW(s.KampfverlaufSchiffe[6][1], std::out_of_range);
}

TEST(Reihe, FeindtabellenNachTypUndFeind) {
    Spielzustand s;
    s.Feindeinheiten[Einheitentyp::Artillerie][Feind::Orange] = 9;
    EXPECT_EQ(s.Feindeinheiten[21][4], 9);
    EXPECT_THROW(s.Feindeinheiten[4][21], std::out_of_range) << "enemy index second";
    s.Kursverlauf[Firma::Fünfte][25] = 240;
    EXPECT_EQ(s.Kursverlauf[5][25], 240);
    EXPECT_THROW(s.Kursverlauf[1][26], std::out_of_range);
}

TEST(Kartenraster, SpaltenUndZeilenAbEins) {
    Spielzustand s;
    EXPECT_THROW(s.Kartenfelder[1], std::out_of_range) << "no map before one is read";
    KarteBemessen(s, 15, 10);
    EXPECT_EQ(s.Kartenbreite, 15);
    EXPECT_EQ(s.Kartenhöhe, 10);
    EXPECT_EQ(s.Kartenfelder.Breite(), 15);
    EXPECT_EQ(s.Kartenfelder.Höhe(), 10);
    EXPECT_EQ(s.Kartenfelder[15].Höhe(), 10);

    s.Kartenfelder[15][10] = 32610;
    s.Kartenfelder[1][1] = 1201;
    EXPECT_EQ(s.Kartenfelder[15][10], 32610);
    EXPECT_EQ(s.Kartenfelder[1][2], 0);
    EXPECT_TRUE(s.Kartenfelder.Enthält(15, 10));
    EXPECT_FALSE(s.Kartenfelder.Enthält(16, 10));
    EXPECT_FALSE(s.Kartenfelder.Enthält(15, 0));

    EXPECT_THROW(s.Kartenfelder[16], std::out_of_range);
    EXPECT_THROW(s.Kartenfelder[0], std::out_of_range);
    EXPECT_THROW(s.Kartenfelder[1][11], std::out_of_range);
    EXPECT_THROW(s.Kartenfelder[1][0], std::out_of_range);
}

TEST(Kartenraster, NeueGrößeLeertDieKarte) {
    Kartenraster k;
    k.Bemessen(20, 12);
    k[20][12] = 301;
    k.Bemessen(16, 11);
    EXPECT_EQ(k.Breite(), 16);
    EXPECT_EQ(k[16][11], 0);
    EXPECT_THROW(k[20][12], std::out_of_range);

    EXPECT_THROW(k.Bemessen(-1, 10), std::invalid_argument);
    EXPECT_EQ(k.Breite(), 16) << "a refused size keeps the map";
    k.Bemessen(0, 0);
    EXPECT_FALSE(k.Enthält(1, 1));
}
