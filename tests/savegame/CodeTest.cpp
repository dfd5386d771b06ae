#include "savegame/Code.h"

#include "platform/Zufall.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

const std::string Codierungsbereich = "Codierungszahl außerhalb des gültigen Bereichs (0 - 8991)!";
const std::string Decodierungsbereich = "Decodierungszahl außerhalb des gültigen Bereichs (0 - 8991)!";
const std::string Dekodierfehler =
    "Fehler beim dekodieren: Ungültige Zeichenfolge oder falsche Decodierungszahl!";

std::string AlleBytes() {
    std::string s;
    for (int c = 0; c <= 255; ++c) s += static_cast<char>(c);
    return s;
}

bool NurZiffern(const std::string& s) {
    return s.find_first_not_of("0123456789") == std::string::npos;
}

// A scrambler whose next salts are the given ones.
struct Gesalzen {
    plattform::ZufallSkript draws{};
    Code code{draws};
    explicit Gesalzen(std::initializer_list<int> salze) {
        for (int s : salze) draws.Dazu((s - 0.5) / Code::Salzspanne);
    }
};

TEST(Code, EncodesTheLayoutWithTheSaltWovenIn) {
    struct Fall {
        char zeichen;
        int salz;
        const char* zeile;
    };
    // 'A' 65+30+123 = 218, 4711+218 = 4929 -> "9294"; 255+30+400 = 685 wraps to 185 -> "8964";
    // 70+30+400 = 500 equals the wrap bound and stays -> 5211 -> "2115".
    for (const Fall& f : {Fall{'A', 123, "9122934"}, Fall{'\xff', 400, "8490604"}, Fall{'F', 400, "2410105"},
                          Fall{'\0', 1, "7040214"}}) {
        Gesalzen g{f.salz};
        const std::string zeile = g.code.Codieren(std::string(1, f.zeichen), Codierungszahl);
        EXPECT_EQ(zeile, f.zeile) << "salt " << f.salz;
        EXPECT_EQ(g.code.Decodieren(zeile, Codierungszahl), std::string(1, f.zeichen));
    }
    Gesalzen g{7};
    // "12": '1' 49+30+7 = 86 -> 4797 -> "7974"; '2' -> 4798 -> "7984"; salt "007".
    EXPECT_EQ(g.code.Codieren("12", Codierungszahl), "70907747984");
}

TEST(Code, RoundTripsEveryByteForEveryCodeNumberAndSalt) {
    const std::string alle = AlleBytes();
    for (int zahl : {0, 1, int{Codierungszahl}, 8991})
        for (int salz : {1, 200, 226, 400}) {
            Gesalzen g{salz};
            const std::string zeile = g.code.Codieren(alle, static_cast<int16_t>(zahl));
            ASSERT_EQ(zeile.size(), 4 * alle.size() + 3);
            ASSERT_TRUE(NurZiffern(zeile));
            EXPECT_EQ(g.code.Decodieren(zeile, static_cast<int16_t>(zahl)), alle) << zahl << "/" << salz;
        }
}

TEST(Code, RoundTripsTheLongestTextAndRefusesALongerOne) {
    std::string lang;
    for (int i = 0; i < Code::HöchsteLänge; ++i) lang += static_cast<char>((i * 7919) % 256);
    const std::string zeile = code().Codieren(lang, Codierungszahl);
    ASSERT_EQ(zeile.size(), 4u * Code::HöchsteLänge + 3);
    EXPECT_EQ(code().Decodieren(zeile, Codierungszahl), lang);

    const std::string zuLang = code().Codieren(lang + "x", Codierungszahl);
    EXPECT_FALSE(zuLang.empty());
    EXPECT_FALSE(NurZiffern(zuLang));
    // A line that would decode to one character more than a text may hold.
    EXPECT_EQ(code().Decodieren(zeile + "0000", Codierungszahl), Dekodierfehler);
}

TEST(Code, LengthsAndVersion) {
    EXPECT_EQ(code().Codieren("x", Codierungszahl).size(), 7u);
    EXPECT_EQ(code().Codieren("1.2", Codierungszahl).size(), 15u);
    // A character is a byte: "ü" is two of them in UTF-8.
    EXPECT_EQ(code().Codieren("ü", Codierungszahl).size(), 11u);
    EXPECT_EQ(code().Version(), "1.3");
}

TEST(Code, EmptyTextsAndCodeNumbers) {
    const std::string zeile = code().Codieren("Tarvo", Codierungszahl);
    struct Fall {
        std::string eingabe;
        int16_t zahl;
        std::string codiert, decodiert; // expected results of each operation on the input
    };
    const Fall fälle[] = {
        {"", -1, "", ""},
        {"", 8992, "", ""},
        {"", 0, "", ""},
        {zeile, -1, Codierungsbereich, Decodierungsbereich},
        {zeile, 8992, Codierungsbereich, Decodierungsbereich},
        {"abc", INT16_MIN, Codierungsbereich, Decodierungsbereich},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(code().Codieren(f.eingabe, f.zahl), f.codiert) << f.zahl;
        EXPECT_EQ(code().Decodieren(f.eingabe, f.zahl), f.decodiert) << f.zahl;
    }
    for (int16_t zahl : {int16_t{0}, int16_t{8991}})
        EXPECT_EQ(code().Decodieren(code().Codieren("Tarvo", zahl), zahl), "Tarvo") << zahl;
}

TEST(Code, DecodesBadLines) {
    struct Fall {
        const char* zeile;
        std::string ergebnis;
    };
    const Fall fälle[] = {
        // Once the salt positions are gone, one to four characters round to no group at all.
        {"9", ""},
        {"91", ""},
        {"912", ""},
        {"9122", ""},
        // Five characters give one short group, salt "12", remainder "923", no quotient digit:
        // 923 - 4711 - 12 - 30 < 0, and still after adding the wrap bound.
        {"91223", Dekodierfehler},
        {"9122934", "A"},
        // A value past 255: 9999 - 4711 - 123 - 30.
        {"9192939", Dekodierfehler},
        {"abcdefg", Dekodierfehler},
        // Nothing checks the form: a blank salt reads as 0, 4929 - 4711 - 0 - 30 = 188.
        {"9 2 9 4", "\xbc"},
    };
    for (const Fall& f : fälle) EXPECT_EQ(code().Decodieren(f.zeile, Codierungszahl), f.ergebnis) << f.zeile;
}

TEST(Code, AnotherCodeNumberGivesTheErrorOrAWrongTextOfTheRightLength) {
    const std::string text = "Spielstand 1.2, Runde 17";
    int fehler = 0, falsch = 0;
    for (int salz : {1, 100, 250, 400}) {
        Gesalzen g{salz};
        const std::string zeile = g.code.Codieren(text, Codierungszahl);
        for (int zahl : {0, 4710, 4712, 8991}) {
            const std::string r = g.code.Decodieren(zeile, static_cast<int16_t>(zahl));
            if (r == Dekodierfehler) {
                ++fehler;
                continue;
            }
            ++falsch;
            EXPECT_EQ(r.size(), text.size());
            EXPECT_NE(r, text);
        }
    }
    EXPECT_GT(fehler, 0);
    EXPECT_GT(falsch, 0);
}

TEST(Code, SaltsDifferAndLeaveTheGameRandomSourceAlone) {
    plattform::ZufallSkript spiel{};
    plattform::ZufallSetzen(&spiel);
    std::set<std::string> zeilen;
    for (int i = 0; i < 20; ++i) {
        const std::string zeile = code().Codieren("1.2", Codierungszahl);
        EXPECT_EQ(code().Decodieren(zeile, Codierungszahl), "1.2");
        zeilen.insert(zeile);
    }
    plattform::ZufallSetzen(nullptr);
    EXPECT_GT(zeilen.size(), 1u);
    EXPECT_EQ(spiel.Gezogen(), 0);
}

} // namespace
