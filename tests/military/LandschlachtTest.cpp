// The land battle, draw by draw.

#include "Spielaufbau.h"

#include "military/Landschlacht.h"

#include <gtest/gtest.h>

namespace {

// The draw of unit type k in the winner's loss draw, Int(24 × Rnd).
double Typ(Einheitentyp t) {
    return Wurf(Nr(t), 24);
}
constexpr double AngreiferVerliert = 0.25, VerteidigerVerliert = 0.75; // the tie draw

struct Schlachtfeld {
    Spielzustand s = NeuesTestspiel();
    Meldungen ListLauf;
    plattform::ZufallSkript z{};

    Schlachtfeld() {
        s.Einheiten.Füllen(0);
        s.Ordnungseinheiten.Füllen(0);
        for (auto& typ : s.Feindeinheiten) typ.Füllen(0);
        s.FeindstärkeMilitär = 100;
    }
    Schlachtbericht<Landschlachtergebnis> Kampf(int erste, int zweite, std::initializer_list<double> würfe) {
        for (double w : würfe) z.Dazu(w);
        auto bericht = LandschlachtVorbereiten(s, z, ListLauf, erste, zweite);
        EXPECT_EQ(z.Übrig(), 0u) << "every scripted draw taken";
        return bericht;
    }
};

} // namespace

TEST(Landschlacht, EqualStrengthsDrawTheLoser) {
    for (bool angreiferGewinnt : {false, true}) {
        Schlachtfeld f;
        f.s.Einheiten[Einheitentyp::Plänkler] = 1;
        f.s.Feindeinheiten[Einheitentyp::Plänkler][Feind::Schwarz] = 1;
        // The winner's budget is its own strength of 33: one Plänkler of its own, then B = 0 ends.
        const auto b = f.Kampf(0, 1,
                               {angreiferGewinnt ? VerteidigerVerliert : AngreiferVerliert,
                                Typ(Einheitentyp::Plänkler), Typ(Einheitentyp::Infanterie)});
        ASSERT_TRUE(b.Gefochten);
        EXPECT_EQ(b.Gefochten->AngreiferGewonnen, angreiferGewinnt);
        EXPECT_EQ(Ausgangstext(b.Gefochten->AngreiferGewonnen), angreiferGewinnt ? "gewonnen!" : "verloren!");
        EXPECT_EQ(f.s.Einheiten[Einheitentyp::Plänkler], 0);
        EXPECT_EQ((f.s.Feindeinheiten[Einheitentyp::Plänkler][Feind::Schwarz]), 0);
        EXPECT_EQ(f.ListLauf.Alle(), (std::vector<std::string>{"Eigene: Plänkler-Verlust: 1",
                                                               "Feind (schwarz): Plänkler-Verlust: 1"}));
        EXPECT_EQ(f.s.MilitärschlachtenGewonnen, angreiferGewinnt ? 1 : 0);
        EXPECT_EQ(f.s.MilitärschlachtenVerloren, angreiferGewinnt ? 0 : 1);
        EXPECT_EQ(f.s.FeindMilitärschlachtenGewonnen[Feind::Schwarz], angreiferGewinnt ? 0 : 1);
        EXPECT_EQ(f.s.FeindMilitärschlachtenVerloren[Feind::Schwarz], angreiferGewinnt ? 1 : 0);
    }
}

TEST(Landschlacht, WinnerLossesDrawByDraw) {
    // 5 Plänkler and 10 Artillerie (895) attack 10 Grenadiere (500): the budget is 500.
    Schlachtfeld f;
    f.s.Einheiten[Einheitentyp::Plänkler] = 5;
    f.s.Einheiten[Einheitentyp::Artillerie] = 10;
    f.s.Feindeinheiten[Einheitentyp::Grenadiere][Feind::Rot] = 10;
    const auto b = f.Kampf(0, 3,
                           {
                               Typ(Einheitentyp::Plänkler),   // 500 \ 33 = 15, capped at 5: 335 left
                               Typ(Einheitentyp::Husaren),    // not brought: no loss, nothing used
                               Typ(Einheitentyp::Artillerie), // 335 \ 73 = 4: 43 left
                               Typ(Einheitentyp::Plänkler),   // 43 \ 33 = 1 replaces the 5: 10 left
                               Typ(Einheitentyp::Infanterie), // 10 \ 44 = 0 ends the draw
                           });
    ASSERT_TRUE(b.Gefochten);
    const Landschlachtergebnis& e = *b.Gefochten;
    EXPECT_TRUE(e.AngreiferGewonnen);
    EXPECT_EQ(e.AngreiferVerluste[Einheitentyp::Plänkler], 1);
    EXPECT_EQ(e.AngreiferVerluste[Einheitentyp::Artillerie], 4);
    EXPECT_EQ(e.VerteidigerVerluste[Einheitentyp::Grenadiere], 10);
    EXPECT_EQ(f.s.Einheiten[Einheitentyp::Plänkler], 4);
    EXPECT_EQ(f.s.Einheiten[Einheitentyp::Artillerie], 6);
    EXPECT_EQ(f.s.Einheitenverlust[Einheitentyp::Artillerie], 4);
    EXPECT_EQ((f.s.FeindEinheitenverlust[Einheitentyp::Grenadiere][Feind::Rot]), 10);
    EXPECT_EQ(f.ListLauf.Alle(),
              (std::vector<std::string>{"Eigene: Plänkler-Verlust: 1", "Eigene: Artillerie-Verlust: 4",
                                        "Feind (rot): Grenadiere-Verlust: 10"}));
}

TEST(Landschlacht, FinalDrawOfATypeLeavesItsLossAtZero) {
    Schlachtfeld f;
    f.s.Einheiten[Einheitentyp::Plänkler] = 20;
    f.s.Feindeinheiten[Einheitentyp::Grenadiere][Feind::Rot] = 10;
    // 500 \ 33 = 15: 5 left; the next Plänkler draw gives 0 and ends with that loss at 0.
    f.Kampf(0, 3, {Typ(Einheitentyp::Plänkler), Typ(Einheitentyp::Plänkler)});
    EXPECT_EQ(f.s.Einheiten[Einheitentyp::Plänkler], 20);
}

TEST(Landschlacht, WeakLoserCostsNothing) {
    // A single defending Pionier weighs 17: every type of the winner is worth more.
    Schlachtfeld f;
    f.s.Einheiten[Einheitentyp::Husaren] = 10;
    f.s.Feindeinheiten[Einheitentyp::Pioniere][Feind::Violett] = 1;
    f.Kampf(0, 2, {Typ(Einheitentyp::Husaren)});
    EXPECT_EQ(f.s.Einheiten[Einheitentyp::Husaren], 10);
    EXPECT_EQ(f.ListLauf.Alle(), (std::vector<std::string>{"Feind (violett): Pioniere-Verlust: 1"}));
}

TEST(Landschlacht, PioniereWeighLittleInDefence) {
    // Enemy 1 attacks the player: 5 Plänkler (165) against 10 defending Pioniere (170).
    Schlachtfeld f;
    f.s.Einheiten[Einheitentyp::Pioniere] = 10;
    f.s.Feindeinheiten[Einheitentyp::Plänkler][Feind::Schwarz] = 5;
    const auto b = f.Kampf(1, 0,
                           {
                               Typ(Einheitentyp::Pioniere), // 165 \ 17 = 9: 12 left
                               Typ(Einheitentyp::Plänkler), // 12 \ 33 = 0 ends
                           });
    ASSERT_TRUE(b.Gefochten);
    EXPECT_FALSE(b.Gefochten->AngreiferGewonnen);
    EXPECT_EQ(Landseitenname(b.Gefochten->Angreifer), "Einheiten des Feindes (schwarz)");
    EXPECT_EQ(Landseitenname(b.Gefochten->Verteidiger), "Ihre Einheiten");
    EXPECT_EQ(f.s.Einheiten[Einheitentyp::Pioniere], 1);
    EXPECT_EQ(f.ListLauf.Alle(), (std::vector<std::string>{"Feind (schwarz): Plänkler-Verlust: 5",
                                                           "Eigene: Pioniere-Verlust: 9"}));
    // In attack a Pionier weighs 104.
    EXPECT_EQ(KampfkraftAngriff(Einheitentyp::Pioniere), 104);
    EXPECT_EQ(KampfkraftAngriff(Einheitentyp::Saboteure), 175);
    EXPECT_EQ(KampfkraftVerteidigung(Einheitentyp::Gefechtspioniere), 23);
}

TEST(Landschlacht, BeatenPlayerKeepsTheOrderKeepers) {
    Schlachtfeld f;
    f.s.Einheiten[Einheitentyp::Infanterie] = 5;
    f.s.Ordnungseinheiten[Einheitentyp::Infanterie] = 2;
    f.s.Feindeinheiten[Einheitentyp::Artillerie][Feind::Braun] = 10;
    f.Kampf(5, 0, {Typ(Einheitentyp::Eisenbahngeschütze)}); // 132 \ 187 = 0
    EXPECT_EQ(f.s.Einheiten[Einheitentyp::Infanterie], 2);
    EXPECT_EQ(f.s.MilitärschlachtenVerloren, 1);
}

TEST(Landschlacht, EnemyAt75PercentLosesOnlyItsFightingShare) {
    Schlachtfeld f;
    f.s.FeindstärkeMilitär = 75;
    f.s.Einheiten[Einheitentyp::Artillerie] = 10;
    f.s.Feindeinheiten[Einheitentyp::Infanterie][Feind::Orange] = 5; // 5 × 75 \ 100 = 3 fight
    f.Kampf(0, 4, {Typ(Einheitentyp::Eisenbahngeschütze)});
    EXPECT_EQ((f.s.Feindeinheiten[Einheitentyp::Infanterie][Feind::Orange]), 2);
}

TEST(Landschlacht, SetUpRepairsAnEmptySideTwiceAtMost) {
    struct Fall {
        const char* name;
        int32_t einheiten, ordnung, feind;
        int16_t stärke;
        bool gefochten;
        std::optional<std::string> thema;
        int16_t stärkeNachher;
    };
    const Fall fälle[] = {
        {"all keep order: dissolved, fought", 3, 3, 1, 100, true, std::nullopt, 100},
        {"no units at all", 0, 0, 1, 100, false, "Keine eigenen Einheiten mehr", 100},
        {"enemy with 1 at 75 percent: back to 100", 3, 0, 1, 75, true, std::nullopt, 100},
        {"enemy without units", 3, 0, 0, 75, false, "Keine feindlichen (schwarz) Einheiten mehr", 100},
        // The player's side empty once, then the enemy's twice: the enemy's refusal.
        {"shared counter", 3, 3, 0, 100, false, "Keine feindlichen (schwarz) Einheiten mehr", 100},
    };
    for (const Fall& fall : fälle) {
        Schlachtfeld f;
        f.s.Einheiten[Einheitentyp::Plänkler] = fall.einheiten;
        f.s.Ordnungseinheiten[Einheitentyp::Plänkler] = fall.ordnung;
        f.s.FeindstärkeMilitär = fall.stärke;
        for (auto& typ : f.s.Feindeinheiten) typ[Feind::Schwarz] = fall.feind;
        // Three Plänkler (99) lose to one unit of each type; 99 \ 187 ends the winner's draw.
        std::initializer_list<double> würfe = {Typ(Einheitentyp::Eisenbahngeschütze)};
        const auto b = f.Kampf(0, 1, fall.gefochten ? würfe : std::initializer_list<double>{});
        EXPECT_EQ(b.Gefochten.has_value(), fall.gefochten) << fall.name;
        EXPECT_EQ(b.Hilfethema, fall.thema) << fall.name;
        EXPECT_EQ(f.s.FeindstärkeMilitär, fall.stärkeNachher) << fall.name;
        // A dissolved assignment stays dissolved, also when no battle follows.
        EXPECT_EQ(f.s.Ordnungseinheiten[Einheitentyp::Plänkler], 0) << fall.name;
        EXPECT_EQ(f.s.KampfverlaufMilitär[0][1], fall.gefochten ? 1 : 0) << fall.name;
    }
}

TEST(Landschlacht, BattleBetweenTwoEnemies) {
    Schlachtfeld f;
    f.s.Einheiten[Einheitentyp::Plänkler] = 4;
    f.s.Ordnungseinheiten[Einheitentyp::Plänkler] = 4;
    f.s.Feindeinheiten[Einheitentyp::Husaren][Feind::Violett] = 3;
    f.s.Feindeinheiten[Einheitentyp::Plänkler][Feind::Orange] = 1;
    const Spielzustand vorher = f.s;
    const auto b = f.Kampf(2, 4, {Typ(Einheitentyp::Husaren)}); // 33 \ 38 = 0
    ASSERT_TRUE(b.Gefochten);
    EXPECT_EQ(Landseitenname(2), "Einheiten des Feindes (violett)");
    EXPECT_EQ(f.ListLauf.Alle(), (std::vector<std::string>{"Feind (orange): Plänkler-Verlust: 1"}));
    EXPECT_EQ(f.s.Einheiten, vorher.Einheiten);
    EXPECT_EQ(f.s.Ordnungseinheiten, vorher.Ordnungseinheiten);
    EXPECT_EQ(f.s.MilitärschlachtenGewonnen + f.s.MilitärschlachtenVerloren, 0);
    EXPECT_EQ(f.s.FeindMilitärschlachtenGewonnen[Feind::Violett], 1);
    EXPECT_EQ(f.s.FeindMilitärschlachtenVerloren[Feind::Orange], 1);
    // The history counts the battle for the player's record and the attacker's.
    EXPECT_EQ(f.s.KampfverlaufMilitär[0][1], 1);
    EXPECT_EQ(f.s.KampfverlaufMilitär[2][1], 1);
    EXPECT_EQ(f.s.KampfverlaufMilitär[4][1], 0);
}

TEST(Landschlacht, PairsThatCannotFight) {
    const std::pair<int, int> paare[] = {{2, 2}, {0, 3}, {3, 0}, {-1, 0}, {1, 6}};
    for (auto [erste, zweite] : paare) {
        Schlachtfeld f;
        f.s.Einheiten[Einheitentyp::Plänkler] = 3;
        for (Feind e : Alle<Feind>()) f.s.Feindeinheiten[Einheitentyp::Plänkler][e] = 3;
        f.s.FeindAktiv[Feind::Rot] = 0; // left the game, though it grew again
        const Spielzustand vorher = f.s;
        const auto b = f.Kampf(erste, zweite, {});
        EXPECT_FALSE(b.Gefochten) << erste << "," << zweite;
        EXPECT_FALSE(b.Hilfethema) << erste << "," << zweite;
        EXPECT_EQ(f.s, vorher) << erste << "," << zweite;
    }
}
