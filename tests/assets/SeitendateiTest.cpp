// The page-file checker: a page that breaks a rule stops the build, naming page and item.

#include "Seitendatei.h"

#include <gtest/gtest.h>

namespace {

// Page 10 as it may stand: one picture, one text, no line.
const std::string Gut = "Titel: 10. Einheit auflösen\n"
                        "Bild 111: 480 1320 8400 6300\n"
                        "Text links 9360 1320 5520 3000:\n"
                        "    Ein kurzer Text.\n";

std::vector<std::string> Fehler(int nummer, const std::string& inhalt) {
    std::vector<std::string> f;
    seitenbau::Seite s = seitenbau::Lesen(nummer, inhalt, f);
    seitenbau::Prüfen(s, f);
    return f;
}

bool Nennt(const std::vector<std::string>& fehler, const std::string& teil) {
    for (const auto& f : fehler)
        if (f.find(teil) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(Seitendatei, AGoodPageReadsWithItsBoxesAndText) {
    std::vector<std::string> f;
    seitenbau::Seite s = seitenbau::Lesen(10, Gut + "    Weiter.\n", f);
    seitenbau::Prüfen(s, f);
    EXPECT_TRUE(f.empty()) << f.front();
    ASSERT_EQ(s.texte.size(), 1u);
    EXPECT_EQ(s.texte[0].text, "Ein kurzer Text. Weiter.");
    EXPECT_EQ(s.bilder[0].kasten.breite, 8400);
    EXPECT_EQ(s.titelkasten.left, 480);
}

TEST(Seitendatei, EachFaultNamesPageAndItem) {
    struct Fall {
        const char* was;
        int nummer;
        std::string inhalt;
        const char* meldung;
    };
    const Fall fälle[] = {
        {"wrong title", 10,
         "Titel: 10. Einheiten auflösen\nBild 111: 480 1320 8400 6300\nText links 9360 1320 5520 3000:\n    "
         "Text.\n",
         "Seite 10: Titel „10. Einheiten auflösen“"},
        {"wrong id", 10,
         "Titel: 10. Einheit auflösen\nBild 112: 480 1320 8400 6300\nText links 9360 1320 5520 3000:\n    "
         "Text.\n",
         "Seite 10, Bild 1: Id 112 statt 111"},
        {"a text too many", 10, Gut + "Text links 9360 5000 5520 3000:\n    Noch einer.\n",
         "Seite 10: 2 Texte statt 1"},
        {"a picture missing", 11, "Titel: 11. Industrie (Teil 2)\nBild 112: 480 1320 3000 3000\n",
         "Seite 11: 1 Bilder statt 3"},
        {"a text too long for its box", 10,
         "Titel: 10. Einheit auflösen\nBild 111: 480 1320 8400 6300\nText links 9360 1320 5520 420:\n"
         "    Dieser Text ist viel zu lang für einen Kasten, der nur eine einzige Zeile hoch ist.\n",
         "Seite 10, Text 1: passt nicht in seinen Kasten"},
        {"a line that misses its picture", 10, Gut + "Linie 9360 1500 9300 9000\n",
         "Seite 10, Linie 1: verbindet keinen Text"},
        {"left text on a centred page", 1,
         "Titel: 1. Intro\nBild 101: 480 1320 6300 3000\nText links 480 5000 9000 3000:\n    Text.\n",
         "Seite 1: alle Texte stehen mittig"},
        {"an unknown item", 10, Gut + "Kreis 1 2 3\n", "Seite 10, Zeile 5: unbekannter Eintrag"},
    };
    for (const auto& fall : fälle)
        EXPECT_TRUE(Nennt(Fehler(fall.nummer, fall.inhalt), fall.meldung)) << fall.was;
}

TEST(Seitendatei, TheIdsRunOnInPageOrder) {
    EXPECT_EQ(seitenbau::BildIds(1), std::vector<int>{101});
    EXPECT_EQ(seitenbau::BildIds(2), (std::vector<int>{102, 103}));
    EXPECT_EQ(seitenbau::BildIds(11), (std::vector<int>{112, 113, 114}));
    EXPECT_EQ(seitenbau::BildIds(57), std::vector<int>{160});
    EXPECT_EQ(seitenbau::BildIds(59), (std::vector<int>{163, 164}));
    EXPECT_EQ(seitenbau::BildIds(64), std::vector<int>{169});
}
