// Food, deaths and the labour pool.

#include "Spielaufbau.h"

#include "main/Nahrung.h"

#include <gtest/gtest.h>

namespace {

struct Vorrat {
    int32_t getreide, obst, fleisch, fisch, nahrungsmittel;
};

Spielzustand Volk(int32_t ungelernte, int32_t fach, int32_t meister, Vorrat v) {
    Spielzustand s = NeuesTestspiel();
    s.Rohstoffarbeiter.Füllen(0);
    s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = ungelernte;
    s.Arbeiter[Ausbildungsstufe::Facharbeiter] = fach;
    s.Arbeiter[Ausbildungsstufe::Meister] = meister;
    s.Lagerbestand[Ware::Getreide] = v.getreide;
    s.Lagerbestand[Ware::Obst] = v.obst;
    s.Lagerbestand[Ware::Fleisch] = v.fleisch;
    s.Lagerbestand[Ware::Fisch] = v.fisch;
    s.Lagerbestand[Ware::Nahrungsmittel] = v.nahrungsmittel;
    return s;
}

Vorrat Lager(const Spielzustand& s) {
    return {s.Lagerbestand[Ware::Getreide], s.Lagerbestand[Ware::Obst], s.Lagerbestand[Ware::Fleisch],
            s.Lagerbestand[Ware::Fisch], s.Lagerbestand[Ware::Nahrungsmittel]};
}

bool operator==(const Vorrat& a, const Vorrat& b) {
    return a.getreide == b.getreide && a.obst == b.obst && a.fleisch == b.fleisch && a.fisch == b.fisch &&
           a.nahrungsmittel == b.nahrungsmittel;
}

} // namespace

TEST(Nahrung, TheFedEatAndFactoryFoodCoversTheRest) {
    struct Fall {
        const char* name;
        Vorrat vorher, nachher;
        std::vector<std::string> zeilen;
        std::optional<std::string> thema;
    };
    // Ten workers: 5 unskilled, 3 Facharbeiter, 2 Meister.
    const Fall fälle[] = {
        {"all fed", {10, 5, 2, 2, 0}, {0, 0, 0, 0, 0}, {}, std::nullopt},
        {"factory food for four", {10, 3, 2, 2, 10}, {4, 0, 1, 1, 6}, {}, std::nullopt},
        {"three die",
         {10, 3, 2, 2, 1},
         {4, 0, 1, 1, 0},
         {"Gestorbene ungelernte Arbeiter: 1", "Gestorbene Facharbeiter: 1"},
         "Mehrere Arbeiter gestorben"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Volk(5, 3, 2, f.vorher);
        Meldungen ListLauf;
        const Nahrungsergebnis e = NahrungVerteilen(s, ListLauf);
        EXPECT_TRUE(Lager(s) == f.nachher) << f.name;
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
        EXPECT_EQ(e.Hilfethema, f.thema) << f.name;
        EXPECT_EQ(e.Bevölkerung, 10) << f.name;
    }
}

TEST(Nahrung, DeathCascadeInLabourUnits) {
    struct Fall {
        const char* name;
        int32_t ungelernte, fach, meister, goldminer, kohleminer, eisenminer;
        int32_t nachU, nachF, nachM, nachKohle, nachEisen;
        std::vector<std::string> zeilen;
        std::optional<std::string> thema;
    };
    // No grain at all: everybody counted is unfed, D = P.
    const Fall fälle[] = {
        // D = 9: M = 1, F = 0, U = 2 and a rest of 3 that kills no raw-material worker; S = 3.
        {"D 9",
         2,
         0,
         1,
         6,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {"Gestorbene ungelernte Arbeiter: 2", "Gestorbene Meister: 1"},
         "Mehrere Arbeiter gestorben"},
        // D = 1 without unskilled workers: the rest of 1 kills nobody.
        {"D 1", 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, {}, std::nullopt},
        // R = 10: the coal miner dies (6 left), then one iron miner; gold miners never die.
        {"R 10",
         0,
         0,
         0,
         4,
         1,
         5,
         0,
         0,
         0,
         0,
         4,
         {"Gestorbene Kohle - Bergmänner: 1", "Gestorbene Eisen - Bergmänner: 1"},
         "Mehrere Arbeiter gestorben"},
        // One Meister is one death, "Ein Arbeiter gestorben".
        {"one Meister", 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, {"Gestorbene Meister: 1"}, "Ein Arbeiter gestorben"},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Volk(f.ungelernte, f.fach, f.meister, {0, 100, 100, 100, 0});
        s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold] = f.goldminer;
        s.Rohstoffarbeiter[Arbeitergruppe::BergmännerKohle] = f.kohleminer;
        s.Rohstoffarbeiter[Arbeitergruppe::BergmännerEisen] = f.eisenminer;
        Meldungen ListLauf;
        const Nahrungsergebnis e = NahrungVerteilen(s, ListLauf);
        EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter], f.nachU) << f.name;
        EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::Facharbeiter], f.nachF) << f.name;
        EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::Meister], f.nachM) << f.name;
        EXPECT_EQ(s.Rohstoffarbeiter[Arbeitergruppe::BergmännerKohle], f.nachKohle) << f.name;
        EXPECT_EQ(s.Rohstoffarbeiter[Arbeitergruppe::BergmännerEisen], f.nachEisen) << f.name;
        EXPECT_EQ(s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold], f.goldminer) << f.name;
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
        EXPECT_EQ(e.Hilfethema, f.thema) << f.name;
    }
}

TEST(Nahrung, NeedCountsTheEaters) {
    // Gold miners eat; the four food-growing groups neither eat nor die.
    Spielzustand s = Volk(0, 0, 0, {100, 100, 100, 100, 0});
    s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold] = 4;
    s.Rohstoffarbeiter[Arbeitergruppe::LandwirteGetreideanbau] = 50;
    s.Rohstoffarbeiter[Arbeitergruppe::Angler] = 50;
    Meldungen ListLauf;
    EXPECT_EQ(NahrungVerteilen(s, ListLauf).Bevölkerung, 4);
    EXPECT_EQ(s.Nahrungsbedarf[Nahrungsart::Getreide], 4);
    EXPECT_EQ(s.Nahrungsbedarf[Nahrungsart::Obst], 2);
    EXPECT_EQ(s.Nahrungsbedarf[Nahrungsart::Fleisch], 1);
    EXPECT_EQ(s.Nahrungsbedarf[Nahrungsart::Fisch], 1);
}

TEST(Nahrung, NeedAndPoolAfterDeaths) {
    // The need is that of the population before the deaths; the pool that of the survivors.
    Spielzustand s = Volk(5, 3, 2, {10, 3, 2, 2, 1});
    s.VerfügbareArbeitskräfte = 0;
    Meldungen ListLauf;
    NahrungVerteilen(s, ListLauf);
    EXPECT_EQ(s.Nahrungsbedarf[Nahrungsart::Getreide], 10);
    EXPECT_EQ(s.VerfügbareArbeitskräfte, 4 + 2 * 2 + 4 * 2);
}
