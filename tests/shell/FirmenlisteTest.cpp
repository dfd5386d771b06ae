// The company list: what is accepted, what is refused, and the draw of five different names.

#include "shell/Firmenliste.h"
#include "platform/Zufall.h"
#include "state/Spielzustand.h"

#include <gtest/gtest.h>

TEST(Firmenliste, AcceptsOrRefusesByTheNamesWithinTheFirstN) {
    struct Fall {
        std::vector<std::string> zeilen;
        size_t namen; // 0: refused
    };
    const Fall fälle[] = {
        {{"5", "A", "B", "C", "D", "E"}, 5},
        {{"7", "A", "B", "A", "C", "D", "B", "E"}, 7},          // repeats, still five different
        {{"5", "A", "B", "C", "D", "E", "F", "G"}, 5},          // lines beyond N are not names
        {{"9", "A", "B", "C", "D", "E"}, 5},                    // N larger than the file: only what is there
        {{"4.6", "A", "B", "C", "D", "E"}, 5},                  // N is rounded
        {{"99999999999999999999", "A", "B", "C", "D", "E"}, 5}, // a huge N reads as 32767
        {{"6", "A", "B", "A", "C", "D", "C"}, 0},               // four different
        {{"4", "A", "B", "C", "D", "E"}, 0},                    // the fifth name lies beyond N
        {{"0", "A", "B", "C", "D", "E"}, 0},
        {{"fünf", "A", "B", "C", "D", "E"}, 0},
        {{}, 0},
    };
    for (const Fall& f : fälle) {
        const Firmenprüfung p = FirmenlistePrüfen(f.zeilen);
        if (f.namen == 0) {
            EXPECT_FALSE(p.Liste) << testing::PrintToString(f.zeilen);
            EXPECT_FALSE(p.Fehler.empty());
        } else {
            ASSERT_TRUE(p.Liste) << testing::PrintToString(f.zeilen) << p.Fehler;
            EXPECT_EQ(p.Liste->Namen.size(), f.namen);
        }
    }
}

TEST(Firmenliste, DrawsFiveDifferentNamesDrawingAgainOnADuplicate) {
    const Firmenliste liste{{"A", "B", "A", "C", "D", "E"}};
    // Int(r * 6) + 1: 0.0 -> A; 0.4 -> the second A and 0.1 -> A again, both drawn anew, 0.2 -> B;
    // 0.5 -> C; 0.2 -> B drawn anew, 0.7 -> D; 0.99 -> E.
    plattform::ZufallSkript zufall{0.0, 0.4, 0.1, 0.2, 0.5, 0.2, 0.7, 0.99};
    Spielzustand s;
    FirmennamenZiehen(s, liste, zufall);
    EXPECT_EQ(zufall.Übrig(), 0u);
    const std::string erwartet[] = {"", "A", "B", "C", "D", "E"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.Firmennamen[i], erwartet[i]) << i;
}
