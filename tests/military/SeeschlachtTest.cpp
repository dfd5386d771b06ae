// The naval battle, draw by draw.

#include "Spielaufbau.h"

#include "military/Seeschlacht.h"

#include <gtest/gtest.h>

namespace {

using K = Kriegsschiffstyp;

// The draw of warship type t in the winner's loss draw: Int(8 × Rnd) + 1 = t + 1.
double Typ(K t) {
    return Wurf(Nr(t), 8);
}
constexpr double AngreiferVerliert = 0.25, VerteidigerVerliert = 0.75; // the tie draw

struct Seegebiet {
    Spielzustand s = NeuesTestspiel();
    Meldungen ListLauf;
    plattform::ZufallSkript z{};

    Seegebiet() {
        for (K t : Alle<K>()) s.Schiffe[SchiffstypVon(t)] = 0;
        s.Geleitschiffe.Füllen(0);
        for (auto& typ : s.Feindschiffe) typ.Füllen(0);
        s.FeindstärkeSchiffe = 100;
    }
    int32_t& Eigene(K t) { return s.Schiffe[SchiffstypVon(t)]; }
    Schlachtbericht<Seeschlachtergebnis> Kampf(int erste, int zweite, std::initializer_list<double> würfe) {
        for (double w : würfe) z.Dazu(w);
        auto bericht = SeeschlachtVorbereiten(s, z, ListLauf, erste, zweite);
        EXPECT_EQ(z.Übrig(), 0u) << "every scripted draw taken";
        return bericht;
    }
};

} // namespace

TEST(Seeschlacht, WorkedExample) {
    // The winner has 10 Fregatten and 1 Schlachtschiff (663), the loser 7 Linienschiffe (511).
    struct Fall {
        const char* name;
        std::initializer_list<double> würfe;
        int32_t fregattenVerlust, schlachtschiffVerlust;
    };
    const Fall fälle[] = {
        // 511 \ 43 = 11, capped at 10: 81 left; then 1: 38 left; then 0 ends with the Fregatten at 0.
        {"F F F", {Typ(K::Fregatten), Typ(K::Fregatten), Typ(K::Fregatten)}, 0, 0},
        {"F F S", {Typ(K::Fregatten), Typ(K::Fregatten), Typ(K::Schlachtschiffe)}, 1, 0},
        // 511 \ 233 = 2, capped at 1: 278 left, on; 278 \ 43 = 6: 20 left; then 0 ends.
        {"S F F", {Typ(K::Schlachtschiffe), Typ(K::Fregatten), Typ(K::Fregatten)}, 0, 1},
    };
    for (const Fall& fall : fälle) {
        Seegebiet f;
        f.Eigene(K::Fregatten) = 10;
        f.Eigene(K::Schlachtschiffe) = 1;
        f.s.Feindschiffe[K::Linienschiffe][Feind::Rot] = 7;
        const auto b = f.Kampf(0, 3, fall.würfe);
        ASSERT_TRUE(b.Gefochten) << fall.name;
        EXPECT_TRUE(b.Gefochten->AngreiferGewonnen) << fall.name;
        EXPECT_EQ(b.Gefochten->AngreiferVerluste[K::Fregatten], fall.fregattenVerlust) << fall.name;
        EXPECT_EQ(b.Gefochten->AngreiferVerluste[K::Schlachtschiffe], fall.schlachtschiffVerlust)
            << fall.name;
        EXPECT_EQ(f.Eigene(K::Fregatten), 10 - fall.fregattenVerlust) << fall.name;
        EXPECT_EQ((f.s.Feindschiffe[K::Linienschiffe][Feind::Rot]), 0) << fall.name;
        EXPECT_EQ((f.s.FeindSchiffsverlust[K::Linienschiffe][Feind::Rot]), 7) << fall.name;
        EXPECT_EQ(f.ListLauf.Alle().back(), "Feind (rot): Linienschiffe-Verlust: 7") << fall.name;
    }
}

TEST(Seeschlacht, TieAndCounters) {
    for (bool angreiferGewinnt : {false, true}) {
        Seegebiet f;
        f.Eigene(K::Fregatten) = 1;
        f.s.Feindschiffe[K::Fregatten][Feind::Schwarz] = 1;
        const auto b = f.Kampf(0, 1,
                               {angreiferGewinnt ? VerteidigerVerliert : AngreiferVerliert, Typ(K::Fregatten),
                                Typ(K::Linienschiffe)});
        ASSERT_TRUE(b.Gefochten);
        EXPECT_EQ(b.Gefochten->AngreiferGewonnen, angreiferGewinnt);
        EXPECT_EQ(f.s.SchiffsschlachtenGewonnen, angreiferGewinnt ? 1 : 0);
        EXPECT_EQ(f.s.SchiffsschlachtenVerloren, angreiferGewinnt ? 0 : 1);
        EXPECT_EQ(f.s.FeindSchiffsschlachtenVerloren[Feind::Schwarz], angreiferGewinnt ? 1 : 0);
        EXPECT_EQ(f.s.Schiffsverlust[K::Fregatten], 1);
        EXPECT_EQ(f.ListLauf.Alle(), (std::vector<std::string>{"Eigene: Fregatten-Verlust: 1",
                                                               "Feind (schwarz): Fregatten-Verlust: 1"}));
        EXPECT_EQ(Seeseitenname(0), "Ihre Schiffe");
        EXPECT_EQ(Seeseitenname(1), "Schiffe des Feindes (schwarz)");
    }
}

TEST(Seeschlacht, EscortsStayOutUnlessNothingElseIsLeft) {
    // A beaten player keeps exactly the escorts.
    Seegebiet f;
    f.Eigene(K::Fregatten) = 3;
    f.s.Geleitschiffe[K::Fregatten] = 2;
    f.s.Feindschiffe[K::Schlachtschiffe][Feind::Braun] = 2;
    f.Kampf(5, 0, {Typ(K::Schlachtschiffe)}); // 43 \ 233 = 0
    EXPECT_EQ(f.Eigene(K::Fregatten), 2);

    // Only escorts: released, the battle is fought with all of them, and lost.
    Seegebiet g;
    g.Eigene(K::Linienschiffe) = 2;
    g.s.Geleitschiffe[K::Linienschiffe] = 2;
    g.s.Feindschiffe[K::Schlachtschiffe][Feind::Braun] = 2;
    g.Kampf(5, 0, {Typ(K::Schlachtschiffe)}); // 146 \ 233 = 0
    EXPECT_EQ(g.Eigene(K::Linienschiffe), 0);
    EXPECT_EQ(g.s.Geleitschiffe[K::Linienschiffe], 0);
}

TEST(Seeschlacht, EmptyFleets) {
    // No warship at all: three attempts, two repairs without effect, then the topic.
    Seegebiet f;
    f.s.Feindschiffe[K::Fregatten][Feind::Schwarz] = 4;
    const Spielzustand vorher = f.s;
    const auto b = f.Kampf(0, 1, {});
    EXPECT_FALSE(b.Gefochten);
    EXPECT_EQ(b.Hilfethema, "Keine eigenen Schiffe mehr");
    EXPECT_EQ(f.s, vorher);

    // An enemy with one Fregatte at 75 %: 0 fight, the percent goes back to 100 and it fights.
    Seegebiet g;
    g.Eigene(K::Linienschiffe) = 1;
    g.s.FeindstärkeSchiffe = 75;
    g.s.Feindschiffe[K::Fregatten][Feind::Violett] = 1;
    const auto c = g.Kampf(0, 2, {Typ(K::Schlachtschiffe)}); // 43 \ 233 = 0
    ASSERT_TRUE(c.Gefochten);
    EXPECT_EQ(c.Gefochten->VerteidigerSchiffe[K::Fregatten], 1);
    EXPECT_EQ(g.s.FeindstärkeSchiffe, 100);

    // An enemy without warships: its topic with its colour word.
    Seegebiet h;
    h.Eigene(K::Linienschiffe) = 1;
    EXPECT_EQ(h.Kampf(0, 3, {}).Hilfethema, "Keine feindlichen (rot) Schiffe mehr");
}

TEST(Seeschlacht, EnemyAt75PercentKeepsWhatItHeldBack) {
    Seegebiet f;
    f.s.FeindstärkeSchiffe = 75;
    f.Eigene(K::Schlachtschiffe) = 2;
    f.s.Feindschiffe[K::Fregatten][Feind::Orange] = 3; // 2 fight
    f.Kampf(0, 4, {Typ(K::Schlachtschiffe)});          // 86 \ 233 = 0
    EXPECT_EQ((f.s.Feindschiffe[K::Fregatten][Feind::Orange]), 1);
}

TEST(Seeschlacht, TwoEnemies) {
    Seegebiet f;
    f.Eigene(K::Fregatten) = 5;
    f.s.Feindschiffe[K::Panzerkreuzer][Feind::Schwarz] = 1;
    f.s.Feindschiffe[K::Kaperschiffe][Feind::Violett] = 1;
    const auto b = f.Kampf(1, 2, {Typ(K::Panzerkreuzer)}); // 70 \ 144 = 0
    ASSERT_TRUE(b.Gefochten);
    EXPECT_EQ(f.ListLauf.Alle(), (std::vector<std::string>{"Feind (violett): Kaperschiffe-Verlust: 1"}));
    EXPECT_EQ(f.Eigene(K::Fregatten), 5);
    EXPECT_EQ(f.s.SchiffsschlachtenGewonnen + f.s.SchiffsschlachtenVerloren, 0);
    EXPECT_EQ(f.s.KampfverlaufSchiffe[0][1], 1);
    EXPECT_EQ(f.s.KampfverlaufSchiffe[1][1], 1);
}
