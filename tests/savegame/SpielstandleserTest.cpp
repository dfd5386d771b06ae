// What the reader refuses, and where.

#include "Spielstandhilfe.h"

#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> GespeicherteZeilen() {
    const Spielzustand s = NeuesGespeichertesSpiel();
    return Dateizeilen(SpielstandText(s, ErsteListen(s), code()));
}

TEST(Spielstandleser, EveryCutAtALineEndIsRefusedAtTheFirstMissingLine) {
    const std::vector<std::string> z = GespeicherteZeilen();
    for (size_t behalten = 0; behalten < z.size(); ++behalten) {
        const std::vector<std::string> kurz(z.begin(), z.begin() + long(behalten));
        const Spielstandlesung lesung = SpielstandLesen(Dateitext(kurz), code());
        ASSERT_FALSE(lesung) << behalten << " Zeilen";
        EXPECT_EQ(lesung.Fehler.Zeile, int64_t(behalten) + 1) << lesung.Fehler.Grund;
    }
    EXPECT_EQ(SpielstandLesen("", code()).Fehler.Grund, "die Datei ist leer");
    EXPECT_EQ(SpielstandLesen(Dateitext({z.begin(), z.begin() + 500}), code()).Fehler.Grund,
              "die Datei endet vorzeitig");
    EXPECT_EQ(SpielstandLesen(Dateitext({z.begin(), z.end() - 1}), code()).Fehler.Grund,
              "die Datei endet vor dem Ende der Liste kurse5.lst");
}

struct Fall {
    const char* name;
    std::function<void(std::vector<std::string>&)> ändern;
    int64_t zeile;
    std::string grund;
};

void Setzen(std::vector<std::string>& z, int zeile, const std::string& inhalt) {
    z[size_t(zeile - 1)] = inhalt;
}

TEST(Spielstandleser, DamagedOrForeignFilesAreRefusedWithLineAndReason) {
    const std::string Unverschlüsselt = "die Zeile ist kein verschlüsselter Wert";
    const std::string KeineZahl = "keine ganze Zahl";
    const auto Wert = [](int zeile, std::string text) {
        return [=](std::vector<std::string>& z) { Setzen(z, zeile, Verschlüsselt(text)); };
    };
    const auto Klar = [](int zeile, std::string text) {
        return [=](std::vector<std::string>& z) { Setzen(z, zeile, text); };
    };
    const auto Feld = [](size_t feld, std::string text) {
        return [=](std::vector<std::string>& z) { z[959].replace(5 * feld, 5, text); };
    };
    const Fall fälle[] = {
        {"a letter in a scrambled line", Klar(3, "12a4567"), 3, Unverschlüsselt},
        {"a scrambled line of the wrong length", Klar(3, "12345678"), 3, Unverschlüsselt},
        {"a line that does not unscramble", Klar(3, "9999999"), 3,
         "die Zeile lässt sich nicht entschlüsseln"},
        {"an empty line for a number", Klar(4, ""), 4, "eine leere Zeile, wo eine Zahl stehen muss"},
        {"a fraction", Wert(3, "12.5"), 3, KeineZahl},
        {"a leading blank", Wert(3, " 12"), 3, KeineZahl},
        {"a word", Wert(682, "null"), 682, KeineZahl},
        {"a game status the game does not know", Wert(682, "3"), 682, "den Spielstatus 3 gibt es nicht"},
        {"money beyond 32 bits", Wert(3, "2147483648"), 3, "die Zahl passt nicht in 32 Bit"},
        {"a 16-bit value beyond 16 bits", Wert(304, "-32769"), 304, "die Zahl passt nicht in 16 Bit"},
        {"a colour that is no number", Klar(915, "rot"), 915, KeineZahl},
        {"a map too narrow", Klar(957, "14"), 957, "die Kartenbreite 14 liegt nicht zwischen 15 und 32767"},
        {"a map too wide", Klar(957, "32768"), 957,
         "die Kartenbreite 32768 liegt nicht zwischen 15 und 32767"},
        {"a map too low", Klar(958, "9"), 958, "die Kartenhöhe 9 liegt nicht zwischen 10 und 32767"},
        {"a map of too many fields",
         [](std::vector<std::string>& z) { Setzen(z, 957, "32767"), Setzen(z, 958, "32767"); }, 958,
         "die Karte hätte mehr als 4000000 Felder"},
        {"a map line one field short", [](std::vector<std::string>& z) { z[959].resize(745); }, 960,
         "die Kartenzeile hat 745 statt 750 Zeichen"},
        {"a map line for a larger map", Klar(958, "11"), 960, "die Kartenzeile hat 750 statt 825 Zeichen"},
        {"a field of zeros", Feld(0, "00000"), 960, "das Feld (1, 1) „00000“ ist kein Feldwert"},
        {"a field between the kinds", Feld(16, "10250"), 960, "das Feld (2, 2) „10250“ ist kein Feldwert"},
        {"a field with a blank", Feld(149, " 1201"), 960, "das Feld (15, 10) „ 1201“ ist kein Feldwert"},
        {"a line after the map", Klar(961, "x"), 961, "die Zeile nach der Karte ist nicht leer"},
        {"no star after an empty trade book", Klar(963, "R: 1"), 963,
         "nach dem leeren Handelsbuch fehlt „*“"},
        {"a price that is no number", Klar(967, "12,5"), 967, "der Kurs „12,5“ ist keine 16-Bit-Zahl"},
        {"a price beyond 16 bits", Klar(969, "40000"), 969, "der Kurs „40000“ ist keine 16-Bit-Zahl"},
        {"the version line of another layout", Wert(1, "1.3"), 2, KeineZahl},
        {"a picture",
         [](std::vector<std::string>& z) {
             z = {"\x89PNG", "\x1a"};
         },
         1, Unverschlüsselt},
        {"a text file",
         [](std::vector<std::string>& z) {
             z = {"Tarvo", "Spielstand"};
         },
         1, Unverschlüsselt},
        {"a high-score list",
         [](std::vector<std::string>& z) {
             z = {Verschlüsselt("Hans 1234 Alte Welt"), Verschlüsselt("Erna 980 Inselreich")};
         },
         2, KeineZahl},
    };
    for (const Fall& f : fälle) {
        std::vector<std::string> z = GespeicherteZeilen();
        f.ändern(z);
        const Spielstandlesung lesung = SpielstandLesen(Dateitext(z), code());
        ASSERT_FALSE(lesung) << f.name;
        EXPECT_EQ(lesung.Fehler.Zeile, f.zeile) << f.name;
        EXPECT_EQ(lesung.Fehler.Grund, f.grund) << f.name;
    }
}

TEST(Spielstandleser, ACutInsideTheMapLineIsRefusedByItsLength) {
    const std::string text = Dateitext(GespeicherteZeilen());
    const size_t karte = text.find("\r\n01201");
    const Spielstandlesung lesung = SpielstandLesen(text.substr(0, karte + 100), code());
    ASSERT_FALSE(lesung);
    EXPECT_EQ(lesung.Fehler.Zeile, 960);
    EXPECT_EQ(lesung.Fehler.Grund, "die Kartenzeile hat 98 statt 750 Zeichen");
}

} // namespace
