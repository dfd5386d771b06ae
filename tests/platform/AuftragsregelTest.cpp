// The step-down of the order sliders, on the traces of the factories, the food factory, the training
// and recruiting windows, the transport and the market.

#include "platform/Auftragsregel.h"

#include <gtest/gtest.h>
#include <vector>

using namespace plattform;

namespace {

using G = Grenze;
constexpr auto Gebucht = Untergrenze::Gebucht;

// Bits of the limits by index.
constexpr uint32_t B(std::initializer_list<int> indizes) {
    uint32_t m = 0;
    for (int i : indizes) m |= 1u << i;
    return m;
}

struct Fall {
    const char* name;
    std::vector<Grenze> grenzen;
    Auftrag auftrag;
    int64_t wert;
    uint32_t markiert;
    bool geändert;
};

} // namespace

TEST(Auftragsregel, AbstufungUndMarkenNachDenFensterfolgen) {
    // Sawmill: capacity against the other slider, labour 2, Holz 2.
    auto säge = [](int64_t kap, int64_t anderer, int64_t pool, int64_t holz) {
        return std::vector<Grenze>{G::Raum(kap, anderer), G::Eingänge({Bestand(pool, 2)}),
                                   G::Eingänge({Bestand(holz, 2)})};
    };
    // University: Meister 1 + labour 4, Papier 2, Geld 1000.
    auto uni = [](int64_t meister, int64_t pool, int64_t papier, int64_t geld) {
        return std::vector<Grenze>{G::Eingänge({Bestand(meister, 1), Bestand(pool, 4)}),
                                   G::Eingänge({Bestand(papier, 2)}), G::Eingänge({Bestand(geld, 1000)})};
    };
    // Light artillery: Facharbeiter 1 + labour 2, Waffen 2, Pferde 1, Geld 1000.
    auto artillerie = [](int64_t fach, int64_t pool, int64_t waffen, int64_t pferde, int64_t geld) {
        return std::vector<Grenze>{G::Eingänge({Bestand(fach, 1), Bestand(pool, 2)}),
                                   G::Eingänge({Bestand(waffen, 2)}), G::Eingänge({Bestand(pferde, 1)}),
                                   G::Eingänge({Bestand(geld, 1000)})};
    };
    const Fall fälle[] = {
        // name, limits, {request, booked, order}, value, marked, order changed
        {"labour then Holz", säge(10, 0, 4, 3), {5, 0, 0}, 1, B({1, 2}), true},
        {"capacity marks only itself", säge(10, 6, 99, 99), {7, 0, 0}, 4, B({0}), true},
        {"capacity back to the order", säge(6, 3, 99, 99), {6, 3, 3}, 3, B({0}), false},
        {"labour alone", säge(10, 0, 5, 40), {4, 0, 0}, 2, B({1}), true},
        {"move down", säge(10, 0, 0, 0), {2, 5, 5}, 2, 0, true},
        {"booked labour counts", säge(10, 0, 0, 0), {5, 5, 5}, 5, 0, false},
        {"furniture: one Bauholz",
         {G::Eingänge({Bestand(16, 2)}), G::Eingänge({Bestand(1, 2)})},
         {1, 0, 0},
         0,
         B({1}),
         false},
        // Steel works: the labour step marks Kohle (short at 5), not Eisen (5 covers 5).
        {"steel: later inputs at the request",
         {G::Eingänge({Bestand(4, 2)}), G::Eingänge({Bestand(1, 1)}), G::Eingänge({Bestand(5, 1)})},
         {5, 0, 0},
         1,
         B({0, 1}),
         true},
        {"kapitol: the smallest stock",
         {G::Eingänge({Bestand(9, 1)}), G::Eingänge({Bestand(1, 1)}), G::Eingänge({Bestand(0, 1)})},
         {2, 1, 1},
         1,
         B({2}),
         false},
        {"university: enough", uni(9, 99, 99, 9999), {3, 0, 0, Gebucht}, 3, 0, true},
        {"university: two Meister", uni(2, 99, 99, 9999), {5, 0, 0, Gebucht}, 2, B({0}), true},
        {"university: one Papier", uni(9, 99, 1, 9999), {1, 0, 0, Gebucht}, 0, B({1}), false},
        {"university: booked paper counts", uni(9, 99, 0, 9999), {4, 2, 2, Gebucht}, 2, B({1}), false},
        {"university: Meister first, money marked",
         uni(2, 99, 99, 2500),
         {5, 0, 0, Gebucht},
         2,
         B({0, 2}),
         true},
        {"university: and paper when short", uni(2, 99, 6, 2500), {5, 0, 0, Gebucht}, 2, B({0, 1, 2}), true},
        {"artillery: labour, then the horses",
         artillerie(3, 5, 10, 0, 10000),
         {4, 0, 0, Gebucht},
         0,
         B({0, 2}),
         false},
        // Transport: the wagons shared with the other ten sliders.
        {"transport: room exactly", {G::Raum(12, 9)}, {3, 0, 0}, 3, 0, true},
        {"transport: past the room", {G::Raum(12, 9)}, {5, 1, 1}, 3, B({0}), true},
        {"transport: others above the wagons", {G::Raum(12, 15)}, {2, 1, 1}, 0, B({0}), true},
        // Market: cargo room, then the money for a buy.
        {"market: cargo room",
         {G::Raum(16, 10), G::Eingänge({Bestand(99999, 1000)})},
         {9, 0, 0},
         6,
         B({0}),
         true},
        {"market: money", {G::Raum(99, 0), G::Eingänge({Bestand(2500, 1000)})}, {5, 0, 0}, 2, B({1}), true},
        {"market: no more money",
         {G::Raum(99, 0), G::Eingänge({Bestand(500, 1000)})},
         {3, 2, 2},
         2,
         B({1}),
         false},
        // The market under a booked order: the room takes back what no longer fits, the money
        // only holds a raise back.
        {"market: shrunk room below the booked order",
         {G::Raum(16, 14), G::Eingänge({Bestand(500, 1000)})},
         {5, 4, 4, Gebucht},
         2,
         B({0}),
         true},
        {"market: room, then the money at the booked order",
         {G::Raum(16, 10), G::Eingänge({Bestand(500, 1000)})},
         {9, 4, 4, Gebucht},
         4,
         B({0, 1}),
         false},
        // Food in pairs: labour 2, Getreide 2, Obst 1, Fisch and Fleisch 1 per pair.
        {"food: whole pairs of the scarcest input",
         {G::Paarweise({Bestand(5, 2)}), G::Paarweise({Bestand(40, 2)}), G::Paarweise({Bestand(1, 1)}),
          G::Paarweise({Bestand(10, 1)})},
         {6, 0, 0, Gebucht},
         2,
         B({0, 2}),
         true},
        {"food: pairs on top of an odd booked order",
         {G::Paarweise({Bestand(3, 2)})},
         {6, 1, 1, Gebucht},
         3,
         B({0}),
         true},
        // Deficits: to 0 refunding what was booked, or held at the booked amount.
        {"deficit, floor 0", säge(10, 0, -3, 40), {3, 2, 2}, 0, B({1}), true},
        {"deficit blocks a rise", uni(9, 99, 99, -5000), {4, 2, 2, Gebucht}, 2, B({2}), false},
        {"deficit keeps a move down", uni(9, 99, 99, -5000), {1, 3, 3, Gebucht}, 1, B({2}), true},
        {"no move, nothing short", uni(9, 99, 99, 9999), {2, 2, 2, Gebucht}, 2, 0, false},
    };
    for (const Fall& f : fälle) {
        const Abstufung a = Abstufen(f.auftrag, f.grenzen);
        EXPECT_EQ(a.wert, f.wert) << f.name;
        EXPECT_EQ(a.buchen, f.wert - f.auftrag.gebucht) << f.name;
        EXPECT_EQ(a.markiert, f.markiert) << f.name;
        EXPECT_EQ(a.geändert, f.geändert) << f.name;
    }
}

TEST(Auftragsregel, BuchtNurDenUnterschied) {
    // University, anglers: 0 → 3 takes 3 Meister, 12 labour, 6 Papier, 3000 money; 3 → 1 gives back.
    int32_t meister = 5, pool = 20, papier = 10, geld = 5000;
    auto grenzen = [&] {
        return std::vector<Grenze>{G::Eingänge({Von(meister, 1), Von(pool, 4)}),
                                   G::Eingänge({Von(papier, 2)}), G::Eingänge({Von(geld, 1000)})};
    };
    auto g = grenzen();
    Abstufung a = Abstufen({3, 0, 0, Gebucht}, g);
    Buchen(g, a.buchen);
    EXPECT_EQ((std::vector{meister, pool, papier, geld}), (std::vector{2, 8, 4, 2000}));
    g = grenzen();
    a = Abstufen({1, 3, 3, Gebucht}, g);
    Buchen(g, a.buchen);
    EXPECT_EQ((std::vector{meister, pool, papier, geld}), (std::vector{4, 16, 8, 4000}));

    // A repeated run at the same value books nothing; a counter never wraps.
    g = grenzen();
    Buchen(g, Abstufen({1, 1, 1, Gebucht}, g).buchen);
    EXPECT_EQ(geld, 4000);
    // Pairs: an odd unit takes its half of a pair's input, rounded towards 0, and gives it back so.
    int32_t arbeit = 10, obst = 10;
    const Grenze paare[] = {G::Paarweise({Von(arbeit, 2)}), G::Paarweise({Von(obst, 1)})};
    Buchen(paare, 3);
    EXPECT_EQ((std::vector{arbeit, obst}), (std::vector{7, 9}));
    Buchen(paare, -3);
    EXPECT_EQ((std::vector{arbeit, obst}), (std::vector{10, 10}));

    int32_t schuld = INT32_MIN + 5;
    const Grenze fast[] = {G::Eingänge({Von(schuld, 10)})};
    Buchen(fast, 2);
    EXPECT_EQ(schuld, INT32_MIN);
}
