// The rail-field recount: one count per own railed field of a yielding kind.

#include "Kartenhilfe.h"

#include "map/Gleisfeldzählung.h"
#include "state/Aufzählungen.h"

#include <gtest/gtest.h>

TEST(Gleisfeldzählung, ZähltJedesEigeneFeldMitGleisenEinmalNachSeinerArt) {
    using namespace Feldart;
    using A = Abbaugebiet;
    Spielzustand s = Karte(25, 10);
    s.Gleisfelder.Füllen(99); // the counts of the map analysis are replaced
    const int32_t felder[] = {
        32009, // Baumwollplantage in state 44
        32152, // Hügel (Kohlevorkommen) in state 45
        32360, // Tundra (Ölvorkommen) in state 46
        32518, // Hafen (links) in state 47
        Eigen(GebirgeKohle, 2),
        Eigen(KüstenkurveIul, 7),
        Eigen(Wald, 16),
        Eigen(Wald, 3),
        Eigen(Obstanbau, 20),
        Eigen(Getreideanbau, 43),
        Eigen(FruchtbaresHügelland, 31),
        Eigen(Pferdezucht, 4),
        Eigen(WüsteÖl, 2),
        Eigen(GebirgeGold, 9),
        // not counted:
        Eigen(Hügel, 2),
        Eigen(Hauptstadt, 47),
        Eigen(Stadt, 2),
        Eigen(Wasser, 6),
        Eigen(Wald),
        Feindlich(3, Wald),
        Feindlich(2, Baumwollplantage),
    };
    int x = 1;
    for (int32_t w : felder) s.Kartenfelder[x++][1] = w;
    GleisfelderZählen(s);

    const std::pair<A, int> erwartet[] = {
        {A::Baumwollplantage, 1}, {A::FruchtbaresHügelland, 1}, {A::Unterholz, 0},     {A::Wald, 2},
        {A::Kohlevorkommen, 2},   {A::Eisenvorkommen, 0},       {A::Goldvorkommen, 1}, {A::Obstanbau, 1},
        {A::Getreideanbau, 1},    {A::OffenesGrasland, 0},      {A::Küste, 2},         {A::Pferdezucht, 1},
        {A::Ölvorkommen, 2},
    };
    for (auto [gebiet, anzahl] : erwartet)
        EXPECT_EQ(s.Gleisfelder[gebiet], anzahl) << static_cast<int>(gebiet);
}
