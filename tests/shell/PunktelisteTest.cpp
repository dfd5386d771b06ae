// The high-score list: its order with the old selection's ties, damaged lines, long totals, and the
// scrambled file written by the score sheet and read by the list.

#include "Testumgebung.h"

#include "savegame/Code.h"
#include "shell/Punkteliste.h"
#include "shell/Punktewertung.h"

namespace {

std::vector<std::string> Zeilen(std::initializer_list<int> summen) {
    std::vector<std::string> z;
    int zeile = 1;
    for (int s : summen) z.push_back(Punktezeile(s, "Zeile " + std::to_string(zeile++), false));
    return z;
}

} // namespace

TEST(Punkteliste, ListsFromTheHighestScoreWithTheOldTieOrder) {
    struct Fall {
        std::initializer_list<int> summen;
        std::vector<int> zeilen; // file lines in the order listed
    };
    const Fall fälle[] = {
        {{}, {}},
        {{123, 987, 56}, {2, 1, 3}},
        {{5, 9, 5}, {2, 1, 3}},
        {{5, 9, 7, 5}, {2, 3, 4, 1}},
        {{1000, 999999, 5}, {2, 1, 3}},
        {{999999, 1000000, 5}, {2, 1, 3}}, // a seven-digit total sorts by its value
    };
    for (const Fall& f : fälle) {
        const auto zeilen = Zeilen(f.summen);
        std::vector<std::string> erwartet;
        for (int i : f.zeilen) erwartet.push_back(zeilen[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(PunktelisteOrdnen(zeilen), erwartet);
    }
}

TEST(Punkteliste, AnUnreadableLineIsListedAsTheDecoderSaysAtTheTop) {
    Testordner ordner;
    Code code;
    const std::string fehler =
        "Fehler beim dekodieren: Ungültige Zeichenfolge oder falsche Decodierungszahl!";
    ASSERT_EQ(code.Decodieren("99999999", Codierungszahl), fehler);
    ASSERT_EQ(code.Decodieren("abc", Codierungszahl), "");
    // A line the decoder refuses, a blank line, and a line that decodes to nothing.
    ordner.Schreiben("punkte.lst", code.Codieren("    12: Anna", Codierungszahl) + "\r\n99999999\r\n\r\n" +
                                       code.Codieren("   900: Bert (Bonus)", Codierungszahl) + "\r\nabc\r\n");
    EXPECT_EQ(PunktelisteLesen(),
              (std::vector<std::string>{fehler, fehler, "   900: Bert (Bonus)", "    12: Anna"}));
}

TEST(Punkteliste, AppendedLinesAreScrambledAndReadBackInOrder) {
    Testordner ordner;
    EXPECT_TRUE(PunktelisteLesen().empty()) << "no file: an empty list";
    ordner.Schreiben("punkte.lst", "");
    EXPECT_TRUE(PunktelisteLesen().empty());
    PunktezeileAnhängen(Punktezeile(56, "Cem", false));
    PunktezeileAnhängen(Punktezeile(1234, "Spieler", true));
    const std::string datei = ordner.Lesen("punkte.lst");
    EXPECT_EQ(datei.find_first_not_of("0123456789\r\n"), std::string::npos) << datei;
    EXPECT_EQ(std::count(datei.begin(), datei.end(), '\n'), 2);
    EXPECT_EQ(PunktelisteLesen(), (std::vector<std::string>{"  1234: Spieler (Bonus)", "    56: Cem"}));
}
