// Which piece a field takes in which rail state, pinned against the game's whole table.

#include "map/Gleisbau.h"

#include <gtest/gtest.h>

namespace {

// Rows: state; columns: Gleis (oben), (unten), (rechts), (links), Kurve (oben-rechts),
// (oben-links), (unten-rechts), (unten-links); -1 = refused.
constexpr int Tabelle[48][8] = {
    {2, 3, 5, 4, 18, 17, 20, 19},     {-1, -1, -1, -1, -1, -1, -1, -1}, // 0, 1 (never produced)
    {-1, 6, 9, 8, -1, -1, 41, 38},    {6, -1, 11, 10, 35, 32, -1, -1},  {8, 10, 7, -1, 36, -1, 42, -1},
    {9, 11, -1, 7, -1, 33, -1, 39},   {-1, -1, 15, 14, -1, -1, -1, -1}, {12, 13, -1, -1, -1, -1, -1, -1},
    {-1, 14, 12, -1, -1, -1, 43, -1}, {-1, 15, -1, 12, -1, -1, -1, 40}, {14, -1, 13, -1, 37, -1, -1, -1},
    {15, -1, -1, 13, -1, 34, -1, -1}, {-1, 16, -1, -1, -1, -1, -1, -1}, {16, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, 16, -1, -1, -1, -1, -1}, {-1, -1, -1, 16, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1},
    {2, 32, 33, 4, 21, -1, 30, 24},   {2, 35, 5, 36, -1, 21, 22, 31},   {38, 3, 39, 4, 31, 24, 23, -1},
    {41, 3, 5, 42, 22, 30, -1, 23},   {2, 44, 33, 36, -1, -1, 25, 28},  {41, 35, 5, 47, -1, 25, -1, 26},
    {45, 3, 39, 42, 26, 27, -1, -1},  {38, 32, 46, 4, 28, -1, 27, -1},  {41, 44, 33, 47, -1, -1, -1, 29},
    {45, 35, 39, 47, -1, 29, -1, -1}, {45, 32, 46, 42, 29, -1, -1, -1}, {38, 44, 46, 36, -1, -1, 29, -1},
    {45, 44, 46, 47, -1, -1, -1, -1}, {41, 32, 33, 42, 25, -1, -1, 27}, {38, 35, 39, 36, -1, 28, 26, -1},
    {6, -1, 34, 10, 44, -1, -1, -1},  {9, 34, -1, 7, -1, -1, -1, 46},   {15, -1, -1, 13, -1, -1, -1, -1},
    {6, -1, 11, 37, -1, 44, -1, -1},  {8, 37, 7, -1, -1, -1, 47, -1},   {14, -1, 13, -1, -1, -1, -1, -1},
    {-1, 6, 40, 8, -1, -1, 45, -1},   {40, 11, -1, 7, -1, 46, -1, -1},  {-1, 15, -1, 12, -1, -1, -1, -1},
    {-1, 6, 9, 43, -1, -1, -1, 45},   {43, 10, 7, -1, 47, -1, -1, -1},  {-1, 14, 12, -1, -1, -1, -1, -1},
    {6, -1, 34, 37, -1, -1, -1, -1},  {-1, 6, 40, 43, -1, -1, -1, -1},  {40, 34, -1, 7, -1, -1, -1, -1},
    {43, 37, 7, -1, -1, -1, -1, -1},
};

} // namespace

TEST(Gleisregel, JederZustandNimmtGenauDieStückeDerTabelle) {
    for (int zustand = 0; zustand <= 47; ++zustand)
        for (int s = 0; s < GleisstückAnzahl; ++s) {
            const auto neu = GleiszustandMit(zustand, static_cast<Gleisstück>(s));
            const int erwartet = Tabelle[zustand][s];
            EXPECT_EQ(neu.value_or(-1), erwartet) << "state " << zustand << ", piece " << s;
        }
}

TEST(Gleisregel, SlotsStehenInDerReihenfolgeDerRücknahme) {
    using G = Gleisstück;
    const G reihenfolge[] = {G::Oben,           G::Unten,           G::Rechts,
                             G::Links,          G::KurveObenRechts, G::KurveUntenRechts,
                             G::KurveObenLinks, G::KurveUntenLinks};
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(SlotStück(slot), reihenfolge[slot - 1]);
        EXPECT_EQ(Bauslot(reihenfolge[slot - 1]), slot);
    }
}
