// Deliveries and capacity growth.

#include "Spielaufbau.h"

#include "main/Lieferungen.h"

#include <gtest/gtest.h>

TEST(Lieferungen, OrdersOfTheTurnArrive) {
    Spielzustand s = NeuesTestspiel();
    s.Arbeiterausbildung[Ausbildungsstufe::Meister] = 2;
    s.Fabrikproduktion[Fabrikprodukt::Papier] = 4;
    s.Schiffbau[Schiffstyp::Linienschiffe] = 1;
    s.Einheitenausbildung[Einheitentyp::Husaren] = 3;
    s.Rohstoffarbeiterausbildung[Arbeitergruppe::Förster] = 2;
    s.Transport[Transportgut::Holz] = 5;
    s.Transport[Transportgut::Gold] = 7;
    const Spielzustand vorher = s;

    Lieferungen(s);

    EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::Meister], vorher.Arbeiter[Ausbildungsstufe::Meister] + 2);
    EXPECT_EQ(s.Lagerbestand[Ware::Papier], vorher.Lagerbestand[Ware::Papier] + 4);
    EXPECT_EQ(s.Schiffe[Schiffstyp::Linienschiffe], vorher.Schiffe[Schiffstyp::Linienschiffe] + 1);
    EXPECT_EQ(s.Einheiten[Einheitentyp::Husaren], vorher.Einheiten[Einheitentyp::Husaren] + 3);
    EXPECT_EQ(s.Rohstoffarbeiter[Arbeitergruppe::Förster], 2);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], vorher.Lagerbestand[Ware::Holz] + 5);
    // Gold became money before; it has no stock and reaches no other good.
    Spielzustand ohneGold = vorher;
    ohneGold.Transport[Transportgut::Gold] = 0;
    Lieferungen(ohneGold);
    EXPECT_EQ(s.Lagerbestand, ohneGold.Lagerbestand);
    EXPECT_EQ(s.Geld, vorher.Geld);
}

TEST(Lieferungen, CargoRoomFollowsTheFleet) {
    Spielzustand s = NeuesTestspiel();
    s.Handelsschiffskapazität = 0;
    Lieferungen(s);
    EXPECT_EQ(s.Handelsschiffskapazität, 16);
    s.Schiffbau[Schiffstyp::Frachter] = 1;
    Lieferungen(s);
    EXPECT_EQ(s.Handelsschiffskapazität, 32);
}

TEST(Lieferungen, RailYardGrowsWithTheWorkforce) {
    struct Fall {
        int32_t ungelernte, kapazitätVorher, kapazitätNachher;
        Hilfethemen themen;
    };
    const Fall fälle[] = {
        {40, 5, 5, {}},
        {41, 5, 10, {"Erweiterung des Rangierbahnhofs auf 10"}},
        {61, 5, 20, {"Erweiterung des Rangierbahnhofs auf 10", "Erweiterung des Rangierbahnhofs auf 20"}},
        {61, 10, 20, {"Erweiterung des Rangierbahnhofs auf 20"}},
        {500, 20, 20, {}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = NeuesTestspiel();
        s.Arbeiter.Füllen(0);
        s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = f.ungelernte;
        s.Kapazität[Fabrik::Rangierbahnhof] = f.kapazitätVorher;
        EXPECT_EQ(Lieferungen(s), f.themen) << f.ungelernte;
        EXPECT_EQ(s.Kapazität[Fabrik::Rangierbahnhof], f.kapazitätNachher) << f.ungelernte;
    }
    // The labour units count after this turn's recruits: 10 Meister = 40 units, one recruit more is 41.
    Spielzustand s = NeuesTestspiel();
    s.Arbeiter.Füllen(0);
    s.Arbeiter[Ausbildungsstufe::Meister] = 10;
    s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
    EXPECT_EQ(Lieferungen(s).size(), 1u);
}

TEST(Lieferungen, MarketPurchasesAndExpansions) {
    Spielzustand s = NeuesTestspiel();
    s.FKauf[Fertigware::Möbel] = 3;
    s.NKauf[Rohware::Fisch] = 2;
    s.Erweiterung[Fabrik::Sägewerk] = 1;
    const Spielzustand vorher = s;
    Marktlieferungen(s);
    EXPECT_EQ(s.Lagerbestand[Ware::Möbel], vorher.Lagerbestand[Ware::Möbel] + 3);
    EXPECT_EQ(s.Lagerbestand[Ware::Fisch], vorher.Lagerbestand[Ware::Fisch] + 2);
    EXPECT_EQ(s.Kapazität[Fabrik::Sägewerk], 7);
    EXPECT_EQ(s.Kapazität[Fabrik::Textilfabrik], vorher.Kapazität[Fabrik::Textilfabrik]);
}

TEST(Lieferungen, HugeOrdersSaturateInsteadOfWrapping) {
    Spielzustand s = NeuesTestspiel();
    s.Lagerbestand[Ware::Bauholz] = 2'000'000'000;
    s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2'000'000'000;
    s.Schiffe[Schiffstyp::Frachter] = 2'000'000'000;
    Lieferungen(s);
    EXPECT_EQ(s.Lagerbestand[Ware::Bauholz], INT32_MAX);
    EXPECT_EQ(s.Handelsschiffskapazität, INT32_MAX);
}
