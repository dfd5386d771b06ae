#include "forms/Zahlen.h"

#include <gtest/gtest.h>
#include <string>

using namespace forms;

TEST(Zahlen, RundenHalbeZurGeradenNachbarzahl) {
    struct Fall {
        double x;
        int64_t erwartet;
    } fälle[] = {{0.5, 0},       {1.5, 2},  {2.5, 2},   {836.5, 836},
                 {1201.9, 1202}, {-0.5, 0}, {-1.5, -2}, {3.49, 3}};
    for (auto f : fälle) EXPECT_EQ(Runden(f.x), f.erwartet) << f.x;
}

TEST(Zahlen, IntUndGanzzahlteilung) {
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Int(-2.1), -3);
    // A number typed with hundreds of digits saturates instead of wrapping.
    EXPECT_EQ(Runden(Val(std::string(400, '9'))), INT64_MAX);
    EXPECT_EQ(Int(-1e300), INT64_MIN);
    EXPECT_EQ(Div(7, 2), 3);
    EXPECT_EQ(Div(-7, 2), -3);
}

TEST(Zahlen, ValLiestDieFührendeZahl) {
    struct Fall {
        const char* text;
        double erwartet;
    } fälle[] = {{"", 0},    {"abc", 0},      {"  42", 42}, {"12abc", 12},
                 {"-7", -7}, {"3.25x", 3.25}, {" 0012", 12}};
    for (auto f : fälle) EXPECT_DOUBLE_EQ(Val(f.text), f.erwartet) << f.text;
}

TEST(Zahlen, TextformenUndSättigung) {
    EXPECT_EQ(Text(-5), "-5");
    EXPECT_EQ(Str(1234), " 1234");
    EXPECT_EQ(Str(-3), "-3");
    EXPECT_EQ(MitNullen(7, 3), "007");
    EXPECT_EQ(Auf16(40000), 32767);
    EXPECT_EQ(Auf32(-5000000000LL), INT32_MIN);
    EXPECT_EQ(Trim("  a b "), "a b");
}
