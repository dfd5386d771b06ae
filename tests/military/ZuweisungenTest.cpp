// Units keeping order and escorts: the needs, the trims at opening and the caps of the sliders.

#include "Spielaufbau.h"

#include "military/Zuweisungen.h"

#include <gtest/gtest.h>

namespace {

using E = Einheitentyp;
using K = Kriegsschiffstyp;

// A population of exactly 8 × bedarf heads, all unskilled workers.
Spielzustand MitOrdnungsbedarf(int32_t bedarf) {
    Spielzustand s = NeuesTestspiel();
    s.Arbeiter.Füllen(0);
    s.Rohstoffarbeiter.Füllen(0);
    s.Arbeiter[Ausbildungsstufe::UngelernteArbeiter] = 8 * bedarf;
    s.Ordnungseinheiten.Füllen(0);
    s.Einheiten.Füllen(20);
    return s;
}

// 2 × bedarf Handelsschiffe.
Spielzustand MitGeleitbedarf(int32_t bedarf) {
    Spielzustand s = NeuesTestspiel();
    s.Schiffe.Füllen(0);
    s.Schiffe[Schiffstyp::Handelsschiffe] = 2 * bedarf;
    s.Schiffe[Schiffstyp::Fregatten] = 6;
    s.Schiffe[Schiffstyp::Linienschiffe] = 6;
    s.Geleitschiffe.Füllen(0);
    return s;
}

} // namespace

TEST(Ordnung, TheNeedIsAnEighthOfEveryHeadUncapped) {
    Spielzustand s = NeuesTestspiel();
    // A new game: 7 workers and 12 raw-material workers.
    EXPECT_EQ(Ordnungsbedarf(s), 19 / 8);
    // Gold miners and both kinds of Viehzüchter count, as the uprising counts them.
    s.Arbeiter.Füllen(0);
    s.Rohstoffarbeiter.Füllen(0);
    s.Rohstoffarbeiter[Arbeitergruppe::BergmännerGold] = 8;
    s.Rohstoffarbeiter[Arbeitergruppe::ViehzüchterWollproduktion] = 8;
    s.Rohstoffarbeiter[Arbeitergruppe::ViehzüchterFleischproduktion] = 7;
    EXPECT_EQ(Ordnungsbedarf(s), 2);
    // No cap of 200 heads here.
    s.Arbeiter[Ausbildungsstufe::Meister] = 2000;
    EXPECT_EQ(Ordnungsbedarf(s), 2023 / 8);
}

TEST(Ordnung, OpeningTrimsFromTheLowestTypeUpAndQueuesNothing) {
    struct Fall {
        const char* name;
        int32_t bedarf;
        int32_t plänkler, infanterie, artillerie;
        int32_t nachPlänkler, nachInfanterie, nachArtillerie;
        Bedarfsstand stand;
    };
    const Fall fälle[] = {
        {"need 0 takes everything", 0, 1, 2, 3, 0, 0, 0, {0, 0}},
        {"need 5: Plänkler give up 2", 5, 4, 3, 0, 2, 3, 0, {5, 5}},
        {"need 5: none assigned Plänkler are passed over", 5, 0, 7, 0, 0, 5, 0, {5, 5}},
        {"need 4: Plänkler and Infanterie give up all", 4, 2, 3, 4, 0, 0, 4, {4, 4}},
        {"below the need nothing changes", 9, 1, 2, 3, 1, 2, 3, {9, 6}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = MitOrdnungsbedarf(f.bedarf);
        s.Ordnungseinheiten[E::Plänkler] = f.plänkler;
        s.Ordnungseinheiten[E::Infanterie] = f.infanterie;
        s.Ordnungseinheiten[E::Artillerie] = f.artillerie;
        const Bedarfsstand stand = OrdnungTrimmen(s);
        EXPECT_EQ(stand, f.stand) << f.name;
        EXPECT_EQ(s.Ordnungseinheiten[E::Plänkler], f.nachPlänkler) << f.name;
        EXPECT_EQ(s.Ordnungseinheiten[E::Infanterie], f.nachInfanterie) << f.name;
        EXPECT_EQ(s.Ordnungseinheiten[E::Artillerie], f.nachArtillerie) << f.name;
    }
}

TEST(Ordnung, ASliderIsCappedAtTheNeedAndTellsWhatIsStillMissing) {
    const std::string genug = "Es werden genügend Militär-Einheiten für die Aufrechterhaltung der Ordnung im "
                              "Landesinneren verwendet";
    struct Fall {
        const char* name;
        int32_t bedarf, andere, vorher, wunsch;
        int64_t wert, nochNötig;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {"dragged to 8, falls back to 4", 10, 6, 0, 8, 4, 0, {genug}},
        {"one short",
         10,
         6,
         0,
         3,
         3,
         1,
         {"Es ist noch 1 Militär -Einheit für die Aufrechterhaltung der Ordnung im Landesinneren nötig"}},
        {"seven short",
         10,
         0,
         0,
         3,
         3,
         7,
         {"Es sind noch 7 Militär-Einheiten für die Aufrechterhaltung der Ordnung im Landesinneren nötig"}},
        {"above the cap while at the cap: no line", 10, 6, 4, 9, 4, 0, {}},
        {"need 0: back to 0", 0, 0, 0, 5, 0, 0, {}},
        {"the others alone exceed the need: 0", 2, 5, 1, 1, 0, 0, {genug}},
        {"moved down",
         10,
         6,
         4,
         1,
         1,
         3,
         {"Es sind noch 3 Militär-Einheiten für die Aufrechterhaltung der "
          "Ordnung im Landesinneren nötig"}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = MitOrdnungsbedarf(f.bedarf);
        s.Ordnungseinheiten[E::Plänkler] = f.andere;
        s.Ordnungseinheiten[E::Husaren] = f.vorher;
        Meldungen ListLauf;
        const Zuweisung z = OrdnungZuweisen(s, E::Husaren, f.wunsch, ListLauf);
        EXPECT_EQ(z.wert, f.wert) << f.name;
        EXPECT_EQ(s.Ordnungseinheiten[E::Husaren], f.wert) << f.name;
        EXPECT_EQ(s.Ordnungseinheiten[E::Plänkler], f.andere) << f.name << ": no other type changes";
        EXPECT_EQ(z.stand.bedarf, f.bedarf) << f.name;
        EXPECT_EQ(z.stand.vorhanden, f.andere + f.wert) << f.name;
        EXPECT_EQ(z.stand.NochNötig(), f.nochNötig) << f.name;
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
    }
}

TEST(Geleit, TheNeedIsHalfTheMerchantShipsOfAllFiveTypes) {
    Spielzustand s = NeuesTestspiel();
    EXPECT_EQ(GeleitTrimmen(s), (Bedarfsstand{2, 2})); // 2 + 3 merchant ships, both warships assigned
    s.Schiffe.Füllen(0);
    s.Schiffe[Schiffstyp::Schaufelraddampfer] = 1; // never built, still counted
    EXPECT_EQ(GeleitTrimmen(s).bedarf, 0);
    s.Schiffe[Schiffstyp::Frachter] = 4; // ships, not cargo room
    EXPECT_EQ(GeleitTrimmen(s).bedarf, 2);
}

TEST(Geleit, OpeningTrimsTheFregattenFirst) {
    struct Fall {
        int32_t bedarf, nachFregatten, nachLinienschiffe;
    };
    for (const Fall f : {Fall{3, 1, 2}, Fall{1, 0, 1}, Fall{4, 2, 2}}) {
        Spielzustand s = MitGeleitbedarf(f.bedarf);
        s.Geleitschiffe[K::Fregatten] = 2;
        s.Geleitschiffe[K::Linienschiffe] = 2;
        EXPECT_EQ(GeleitTrimmen(s), (Bedarfsstand{f.bedarf, f.bedarf}));
        EXPECT_EQ(s.Geleitschiffe[K::Fregatten], f.nachFregatten) << f.bedarf;
        EXPECT_EQ(s.Geleitschiffe[K::Linienschiffe], f.nachLinienschiffe) << f.bedarf;
    }
}

TEST(Geleit, ASliderIsCappedAtTheNeed) {
    struct Fall {
        const char* name;
        int32_t linienschiffe, vorher, wunsch;
        int64_t wert;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {"0 to 5 beside one Linienschiff: 3",
         1,
         0,
         5,
         3,
         {"Es werden genügend Kriegsschiffe zur Verteidigung der Handelschiffe verwendet"}},
        {"to 1: three short",
         0,
         0,
         1,
         1,
         {"Es sind noch 3 Kriegsschiffe zur Verteidigung der Handelschiffe nötig"}},
        {"to 3: one short",
         0,
         1,
         3,
         3,
         {"Es ist noch 1 Kriegsschiff zur Verteidigung der Handelschiffe nötig"}},
        {"undone by the cap: no line", 1, 3, 6, 3, {}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = MitGeleitbedarf(4);
        s.Geleitschiffe[K::Linienschiffe] = f.linienschiffe;
        s.Geleitschiffe[K::Fregatten] = f.vorher;
        Meldungen ListLauf;
        const Zuweisung z = GeleitZuweisen(s, K::Fregatten, f.wunsch, ListLauf);
        EXPECT_EQ(z.wert, f.wert) << f.name;
        EXPECT_EQ(s.Geleitschiffe[K::Fregatten], f.wert) << f.name;
        EXPECT_EQ(z.stand, (Bedarfsstand{4, f.linienschiffe + f.wert})) << f.name;
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
    }
}
