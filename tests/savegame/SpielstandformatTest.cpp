#include "Spielstandhilfe.h"

#include "platform/Zahlen.h"
#include "savegame/Spielstandformat.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "state/Feldwert.h"

#include <gtest/gtest.h>

namespace {

std::string Gespeichert(const Spielzustand& s, const Arbeitslisten& listen) {
    return SpielstandText(s, listen, code());
}

Spielstandinhalt Gelesen(std::string_view text) {
    Spielstandlesung lesung = SpielstandLesen(text, code());
    EXPECT_TRUE(lesung) << "Zeile " << lesung.Fehler.Zeile << ": " << lesung.Fehler.Grund;
    return lesung ? std::move(*lesung.Stand) : Spielstandinhalt{};
}

TEST(Spielstandformat, NewGameSavedAtOnceHasEveryValueOnItsLine) {
    Spielzustand s = NeuesGespeichertesSpiel();
    s.Kartenname = "  Alte Welt ";
    s.Kartenfelder[2][1] = 10201;
    s.Kartenfelder[15][10] = 32610;
    s.Schiffe[Schiffstyp::Panzerkreuzer] = 10;
    s.Schiffe[Schiffstyp::StarkGepanzerteSchiffe] = 9;
    s.Schiffe[Schiffstyp::GepanzerteSchiffe] = 7;
    s.Schiffe[Schiffstyp::Kaperschiffe] = 8;
    s.Feindeinheiten[Einheitentyp::Artillerie][Feind::Orange] = 414;
    s.KampfverlaufMilitär[3][3] = 844;
    s.KampfverlaufSchiffe[3][3] = 845;
    s.KampfverlaufSchiffe[5][10] = 899;
    s.Spielstatus = Spielstand::GewonnenWeiter;
    s.AutoSpeichernZähler = 5;

    const std::string text = Gespeichert(s, ErsteListen(s));
    const std::vector<std::string> z = Dateizeilen(text);
    ASSERT_EQ(z.size(), 976u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));

    const auto L = [&](int n) { return Klartext(z[size_t(n - 1)]); };
    EXPECT_EQ(L(1), "1.2");
    EXPECT_EQ(L(2), "Alte Welt");
    EXPECT_EQ(L(3), "200000");
    struct Punkt {
        int zeile;
        const char* text;
    };
    for (const Punkt& p : {Punkt{38, "10"},
                           {39, "9"},
                           {256, "7"},
                           {257, "8"},
                           {414, "414"},
                           {682, "1"},
                           {844, "844"},
                           {845, "845"},
                           {899, "899"},
                           {910, "5"},
                           {911, "-1"},
                           {913, "-1"}})
        EXPECT_EQ(L(p.zeile), p.text) << "Zeile " << p.zeile;

    EXPECT_EQ(z[914], plattform::Text(s.Übersichtsfarbe[0])); // line 915, plain
    EXPECT_EQ(z[956], "15");
    EXPECT_EQ(z[957], "10");
    const std::string& karte = z[959];
    ASSERT_EQ(karte.size(), 750u);
    EXPECT_EQ(karte.substr(0, 10), "0120110201");
    EXPECT_EQ(karte.substr(745), "32610");
    EXPECT_EQ(z[960], "");
    // An empty trade book, an empty log, the overflow lists, then one price per company.
    EXPECT_EQ(std::vector<std::string>(z.begin() + 961, z.begin() + 966),
              (std::vector<std::string>{"", "*", "", "", ""}));
    EXPECT_EQ(z[966], plattform::Text(s.Kursverlauf[1][1]));
    EXPECT_EQ(z[967], "");
}

TEST(Spielstandformat, EveryValueWithinItsWidthComesBackUnchanged) {
    for (uint64_t saat = 1; saat <= 20; ++saat) {
        Zufallswerte zufall{std::mt19937_64(saat)};
        Spielzustand s;
        Spielstandwerte(s, zufall);
        const Arbeitslisten listen = zufall.Listen();

        Spielstandinhalt stand = Gelesen(Gespeichert(s, listen));
        EXPECT_EQ(stand.Version, "1.2");
        EXPECT_EQ(stand.Listen, listen);
        // The recent prices come from the histories, not from the state.
        stand.Zustand.Kursverlauf = s.Kursverlauf;
        EXPECT_TRUE(stand.Zustand == s) << "Saat " << saat;
    }
}

TEST(Spielstandformat, RecentPricesAreTheLastTwentyFiveLinesOfEachHistory) {
    const Spielzustand s = NeuesGespeichertesSpiel();
    Arbeitslisten listen = ErsteListen(s);
    const int längen[5] = {1, 25, 26, 40, 0};
    for (int k = 1; k <= 5; ++k) {
        auto& kurse = listen[ErsterKursblock + size_t(k) - 1];
        kurse.clear();
        for (int i = 1; i <= längen[k - 1]; ++i) kurse.push_back(std::to_string(100 * k + i));
    }
    const Spielstandinhalt stand = Gelesen(Gespeichert(s, listen));
    for (int k = 1; k <= 5; ++k) {
        const int n = längen[k - 1], erste = n > 25 ? n - 24 : 1;
        for (int slot = 1; slot <= 25; ++slot) {
            const int zeile = erste + slot - 1;
            EXPECT_EQ(stand.Zustand.Kursverlauf[k][slot], zeile <= n ? 100 * k + zeile : 0)
                << "Firma " << k << ", Platz " << slot;
        }
    }
    // An empty history is an empty block; the block after it is read as it stands.
    EXPECT_TRUE(stand.Listen[8].empty());
    EXPECT_EQ(stand.Listen[7].size(), 40u);
}

TEST(Spielstandformat, OlderLayoutIsReadWithTheDefaultsOfItsMissingLines) {
    Spielzustand s = NeuesGespeichertesSpiel();
    s.AutoSpeichern = 0;
    s.AutoSpeichernIntervall = 9;
    s.AutoSpeichernZähler = 3;
    s.VerbrauchWolle = 4;
    s.SchlachtFeindMilitär = 2;
    s.SchlachtFeindSchiffe = 3;
    s.SchlachtGegnerSchiffe = 1;
    const Arbeitslisten listen = ErsteListen(s);
    std::vector<std::string> z = Dateizeilen(Gespeichert(s, listen));
    z.erase(z.begin() + 903, z.begin() + 914); // lines 904..914
    z.erase(z.begin());                        // the version line

    const Spielstandinhalt stand = Gelesen(Dateitext(z));
    EXPECT_EQ(stand.Version, "Testland");
    EXPECT_EQ(stand.Listen, listen);
    Spielzustand erwartet = s;
    ÄltereZusatzwerte(erwartet);
    EXPECT_EQ(erwartet.AutoSpeichern, 1);
    EXPECT_EQ(erwartet.AutoSpeichernIntervall, 5);
    EXPECT_EQ(erwartet.SchlachtFeindSchiffe, -1);
    EXPECT_TRUE(stand.Zustand == erwartet);
}

TEST(Spielstandformat, LineFeedsAloneAndLinesAfterTheLastListAreAccepted) {
    const Spielzustand s = NeuesGespeichertesSpiel();
    Arbeitslisten listen = ErsteListen(s);
    listen[0] = {"R: 1", "Bauholz-Kauf: 3", "", "R: 2", ""};
    listen[1] = {"Bauholz-Produktion: 2"};
    std::string text = Gespeichert(s, listen);

    std::string nurLf;
    for (char c : text)
        if (c != '\r') nurLf += c;
    for (const std::string& fassung : {nurLf, text + "Nachtrag\r\n\r\n*\r\n"}) {
        const Spielstandinhalt stand = Gelesen(fassung);
        EXPECT_EQ(stand.Listen, listen);
        EXPECT_TRUE(stand.Zustand == Gelesen(text).Zustand);
    }
}

} // namespace
