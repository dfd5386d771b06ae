// The About window's roll: colours at the five heights, the step, the restart from below.

#include "shell/Inforolle.h"

#include <gtest/gtest.h>

TEST(Inforolle, ColoursAtFiveHeightsAndStartsAgainOnceThroughTheTop) {
    Inforolle r;
    EXPECT_EQ(r.Rollen(), 255 + 256 * 255 + 65536 * 250) << "the first tick at 7500";
    EXPECT_EQ(r.Top, 7475);
    for (int i = 1; i < 240; ++i) {
        const int vorher = r.Top;
        EXPECT_EQ(r.Rollen().has_value(), vorher == 6000 || vorher == 4500 || vorher == 3000) << vorher;
    }
    EXPECT_EQ(r.Top, 1500) << "after 240 ticks";
    EXPECT_EQ(r.Rollen(), 255 + 256 * 255 + 65536 * 50);
    int ticks = 241;
    while (r.Top != Inforolle::Start) {
        EXPECT_FALSE(r.Rollen().has_value());
        ++ticks;
    }
    EXPECT_EQ(ticks, 1485);
    EXPECT_EQ(r.Rollen(), 255 + 256 * 255 + 65536 * 250);
}
