// Sales and market prices.

#include "Spielaufbau.h"

#include "main/Markt.h"

#include <gtest/gtest.h>

TEST(Markt, PriceSteps) {
    struct Fall {
        const char* name;
        int32_t preis, verkauf, kauf;
        int schritt;
        int32_t unten, oben, neu;
    };
    const Fall fälle[] = {
        {"no orders", 1000, 0, 0, 0, 800, 1200, 1000},
        {"sell 100 from 1000", 1000, 100, 0, 0, 800, 1200, 900},
        {"sell 100 from 900: lower test 729", 900, 100, 0, 0, 800, 1200, 800},
        {"836.5 to even", 850, 10, 0, -5, 800, 1200, 836},
        {"1201.9 then upper test", 1190, 0, 10, 0, 800, 1200, 1200},
        {"raw 395", 400, 0, 0, -5, 400, 600, 400},
        {"raw 605", 600, 0, 0, 5, 400, 600, 600},
        {"huge sell order", 1000, 2'000'000'000, 0, 0, 800, 1200, 800},
        {"huge buy order", 1000, 0, 2'000'000'000, 0, 800, 1200, 1200},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(NeuerPreis(f.preis, f.verkauf, f.kauf, f.schritt, f.unten, f.oben), f.neu) << f.name;
}

TEST(Markt, OneDrawPerGoodFinishedFirst) {
    Spielzustand s = NeuesTestspiel();
    plattform::ZufallSkript z{};
    // Finished goods step +1 .. +5 and back, raw goods −5 .. +5.
    for (int i = 0; i < 10; ++i) z.Dazu(Wurf(5 + (i % 5) + 1, 11));
    for (int i = 0; i < 11; ++i) z.Dazu(Wurf(i, 11));
    PreiseBewegen(s, z);
    EXPECT_EQ(z.Übrig(), 0u);
    EXPECT_EQ(s.FPreis[Fertigware::Bekleidung], 1001);
    EXPECT_EQ(s.FPreis[Fertigware::Nahrungsmittel], 1005);
    EXPECT_EQ(s.FPreis[Fertigware::Kraftstoff], 1005); // no control, moves by the step alone
    EXPECT_EQ(s.NPreis[Rohware::Baumwolle], 495);
    EXPECT_EQ(s.NPreis[Rohware::Öl], 505);
}

TEST(Markt, SalesPaidAtTheOldPrice) {
    Spielzustand s = NeuesTestspiel();
    s.Geld = 0;
    s.FVerkauf[Fertigware::Bauholz] = 50;
    s.NVerkauf[Rohware::Kohle] = 4;
    s.NPreis[Rohware::Kohle] = 450;
    VerkäufeBezahlen(s);
    EXPECT_EQ(s.Geld, 50000 + 1800);
    // The sum of the sales is worked out in 64 bits.
    s.Geld = 0;
    s.FVerkauf.Füllen(2'000'000);
    s.FPreis.Füllen(1200);
    VerkäufeBezahlen(s);
    EXPECT_EQ(s.Geld, INT32_MAX);
    // Prices and orders of a damaged save at their ends: two products of 2^62 already pass 64 bits.
    s.Geld = 0;
    s.FVerkauf.Füllen(0);
    for (Fertigware f : {Fertigware::Bekleidung, Fertigware::Möbel}) s.FPreis[f] = s.FVerkauf[f] = INT32_MIN;
    VerkäufeBezahlen(s);
    EXPECT_EQ(s.Geld, INT32_MAX);
}

TEST(Markt, SellOrderAboveAThousandCannotDriveThePriceNegative) {
    // 1000 − 3000 = −2000; the lower test alone (−2000 + 6000) would let it pass.
    EXPECT_EQ(NeuerPreis(1000, 3000, 0, 0, 800, 1200), 800);
    EXPECT_EQ(NeuerPreis(500, 1500, 0, 0, 400, 600), 400);
}
