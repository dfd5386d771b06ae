#include "platform/Zahlen.h"

#include <gtest/gtest.h>
#include <string>

#include <cmath>
#include <limits>

using namespace plattform;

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

TEST(Zahlen, GanzzahlteilungAbUndAufgerundet) {
    struct Fall {
        int64_t a, b, ab, auf;
    } fälle[] = {{7, 2, 3, 4},
                 {-7, 2, -4, -3},
                 {6, 3, 2, 2},
                 {-6, 3, -2, -2},
                 {0, 5, 0, 0},
                 {1, 5, 0, 1},
                 {-1, 5, -1, 0},
                 {INT64_MIN, 3, INT64_MIN / 3 - 1, INT64_MIN / 3},
                 {INT64_MAX, 2, INT64_MAX / 2, INT64_MAX / 2 + 1}};
    for (auto f : fälle) {
        EXPECT_EQ(Abgerundet(f.a, f.b), f.ab) << f.a << " / " << f.b;
        EXPECT_EQ(Aufgerundet(f.a, f.b), f.auf) << f.a << " / " << f.b;
    }
}

// Out of range the cast would be undefined; the ends must come out on the right side so that a
// later Auf16/Auf32 saturates towards the sign of the text.
TEST(Zahlen, RundenUndIntAnDenGrenzen) {
    constexpr int64_t max = INT64_MAX, min = INT64_MIN;
    const double zwei63 = 9223372036854775808.0;
    struct Fall {
        double x;
        int64_t runden, int_;
    } fälle[] = {
        {1e20, max, max},
        {-1e20, min, min},
        {zwei63, max, max},
        {-zwei63, min, min},
        {std::nextafter(zwei63, 0.0), 9223372036854774784, 9223372036854774784},
        {std::numeric_limits<double>::infinity(), max, max},
        {-std::numeric_limits<double>::infinity(), min, min},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {-2.5, -2, -3},
        {7.5, 8, 7},
        {0.0, 0, 0},
    };
    for (auto f : fälle) {
        EXPECT_EQ(Runden(f.x), f.runden) << f.x;
        EXPECT_EQ(Int(f.x), f.int_) << f.x;
    }
    EXPECT_EQ(Auf16(Runden(Val("99999999999999999999"))), 32767);
    EXPECT_EQ(Auf32(Int(Val("-99999999999999999999"))), INT32_MIN);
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
