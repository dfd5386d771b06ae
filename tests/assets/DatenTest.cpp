// The lists of the program folder, and the map builder: the built catalogue follows from the
// recipes, and a recipe that cannot give a good map stops the build with a message that says why.

#include "DatenListen.h"
#include "KartenBauen.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"

#include "Testumgebung.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<std::string> ZeilenMitCRLF(const std::string& text) {
    std::vector<std::string> zeilen;
    size_t a = 0;
    for (size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
        zeilen.push_back(text.substr(a, e - a));
    EXPECT_EQ(a, text.size()) << "letzte Zeile ohne CR LF";
    return zeilen;
}

// A small drawn map that builds: water in the north, the capital at (2, 5), every raw material
// within reach, enemy 1 in the south-east corner.
struct Skizze {
    std::vector<std::string> gelände = {
        "~~~~~~~~~~~~~~~", //
        "~~~~~~~~~~~~~~~", //
        "aOr.Bpu.ceg.ffT", //
        "ara..........ff", //
        ".@r.........o..", //
        "aOf............", //
        "...............", //
        ".F.............", //
        "...............", //
        "...............", //
    };
    std::vector<std::string> besitz = std::vector<std::string>(8, std::string(15, '0'));
    Skizze() {
        besitz.push_back("000000000011111");
        besitz.push_back("000000000011111");
    }
    std::string Text() const {
        std::string t = "Name: Skizze\n\nGelände:\n";
        for (const auto& z : gelände) t += z + "\n";
        t += "\nBesitz:\n";
        for (const auto& z : besitz) t += z + "\n";
        return t;
    }
    Kartenrezept Rezept() const {
        auto r = RezeptLesen(Text(), "skizze.karte");
        EXPECT_TRUE(r.Rezept) << r.Fehler;
        return r.Rezept.value_or(Kartenrezept{});
    }
};

} // namespace

TEST(GebauteListen, FirmenlisteHatMindestensZehnVerschiedeneNamen) {
    auto text = plattform::DateiLesen(GebauterProgrammordner() / "firmen.lst");
    ASSERT_TRUE(text) << "firmen.lst fehlt im gebauten Programmordner";
    const auto zeilen = ZeilenMitCRLF(*text);
    ASSERT_FALSE(zeilen.empty());
    const int n = std::stoi(zeilen[0]);
    EXPECT_GE(n, 10);
    EXPECT_EQ(static_cast<int>(zeilen.size()), n + 1) << "so viele Namen, wie die erste Zeile sagt";
    std::set<std::string> namen(zeilen.begin() + 1, zeilen.end());
    EXPECT_EQ(namen.size(), zeilen.size() - 1) << "jeder Name einmal";
    for (const auto& name : namen) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(plattform::Trim(name), name);
    }
}

TEST(GebauteListen, PunkteUndSondererSindDa) {
    for (const char* name : {"punkte.lst", "sonderer.lst"})
        EXPECT_TRUE(plattform::Vorhanden(plattform::InOrdner(GebauterProgrammordner(), name))) << name;
}

TEST(Firmenliste, BrauchtZehnVerschiedeneNamen) {
    std::string zehn;
    for (int i = 1; i <= 10; ++i) zehn += "Firma " + std::to_string(i) + "\n";
    EXPECT_TRUE(
        FirmenlisteBauen("; Kommentar\n\n  " + zehn, "f.txt").starts_with("10\r\nFirma 1\r\nFirma 2\r\n"));
    EXPECT_THROW(FirmenlisteBauen(zehn.substr(0, zehn.rfind("Firma 10")), "f.txt"), Listenfehler);
    EXPECT_THROW(FirmenlisteBauen(zehn + "Firma 3\n", "f.txt"), Listenfehler);
}

TEST(Kartenbau, DerGebauteKatalogFolgtAusDenRezepten) {
    auto gebaut = plattform::DateiLesen(GebauterProgrammordner() / "karten.lst");
    ASSERT_TRUE(gebaut);
    const auto rezepte = RezepteLesen(TARVO_DATENORDNER "/karten");
    const std::string einmal = KatalogBauen(rezepte);
    EXPECT_TRUE(einmal == *gebaut) << "karten.lst ist nicht aus den jetzigen Rezepten gebaut";
    EXPECT_TRUE(KatalogBauen(rezepte) == einmal) << "zwei Läufe geben verschiedene Karten";

    auto doppelt = rezepte;
    doppelt.push_back(rezepte.front());
    EXPECT_THROW(KatalogBauen(doppelt), Kartenbaufehler);
}

TEST(Kartenrezept, FehlerNennenDateiZeileUndGrund) {
    const std::string gitter = "\nGelände:\n" + std::string(15, '.') + "\n";
    struct Fall {
        std::string text;
        const char* ort;
        const char* grund;
    } fälle[] = {
        {"", "r.karte:1:", "kein Name"},
        {"Name: A\nFarbe: rot\n", "r.karte:2:", "unbekannter Schlüssel"},
        {"Name: A\nName: B\n", "r.karte:2:", "zweimal"},
        {"Name: A\nArt: Eigen\n", "r.karte:2:", "Standard"},
        {"Name: A\nBreite: abc\n", "r.karte:2:", "keine Zahl"},
        {"Name: A\nFeinde: 1 6\n", "r.karte:2:", "1 bis 5"},
        {"Name: A\nFeinde: 2 2\n", "r.karte:2:", "zweimal"},
        {"Name: A\nHauptstadt: 0 5\n", "r.karte:2:", "von 1 an"},
        {"Name: A\nohne Doppelpunkt\n", "r.karte:2:", "Schlüssel: Wert"},
        {"Name: A\nBreite: 14\nHöhe: 10\nFeinde: 1\n", "r.karte:", "15 x 10"},
        {"Name: A\nBreite: 20\nHöhe: 12\n", "r.karte:", "keine Feinde"},
        {"Name: A\nBreite: 20\nHöhe: 12\nFeinde: 1\nHauptstadt: 21 1\n", "r.karte:", "nicht auf der Karte"},
        {"Name: A\n" + gitter, "r.karte:", "15 x 10"},
    };
    for (const auto& f : fälle) {
        auto r = RezeptLesen(f.text, "r.karte");
        ASSERT_FALSE(r.Rezept) << f.text;
        EXPECT_NE(r.Fehler.find(f.ort), std::string::npos) << r.Fehler;
        EXPECT_NE(r.Fehler.find(f.grund), std::string::npos) << r.Fehler;
    }
}

TEST(Kartenrezept, GezeichneteKartenWerdenGeprüft) {
    struct Fall {
        const char* grund;
        void (*ändern)(Skizze&);
    } fälle[] = {
        {"unbekanntes Geländezeichen", [](Skizze& s) { s.gelände[6][4] = 'X'; }},
        {"nicht 15 breit", [](Skizze& s) { s.gelände[6] += "."; }},
        {"Besitz ist 0", [](Skizze& s) { s.besitz[6][4] = '7'; }},
        {"verschieden hoch", [](Skizze& s) { s.besitz.pop_back(); }},
    };
    for (const auto& f : fälle) {
        Skizze s;
        f.ändern(s);
        auto r = RezeptLesen(s.Text(), "skizze.karte");
        ASSERT_FALSE(r.Rezept) << f.grund;
        EXPECT_NE(r.Fehler.find(f.grund), std::string::npos) << r.Fehler;
    }
}

TEST(Kartenbau, GezeichneteKüstenUndHauptstadtMüssenPassen) {
    const Karte gut = KarteBauen(Skizze().Rezept());
    EXPECT_EQ(gut.Feld(2, 5), 18310);     // the capital with rails on all four edges
    EXPECT_EQ(gut.Feld(2, 2) % 500, 203); // the water row along the land became "Küste (oben)"
    EXPECT_EQ(gut.Feld(15, 10), 1201);    // enemy 1's land

    struct Fall {
        const char* grund;
        void (*ändern)(Skizze&);
    } fälle[] = {
        {"keine gerade Küste", [](Skizze& s) { s.gelände[0][7] = 'H'; }},
        {"ohne Wasserecke", [](Skizze& s) { s.gelände[6][7] = '~'; }},
        {"keine Hauptstadt", [](Skizze& s) { s.gelände[4][1] = '.'; }},
        {"zweite Hauptstadt", [](Skizze& s) { s.gelände[7][9] = '@'; }},
        {"Feindesland", [](Skizze& s) { s.besitz[4][1] = '2'; }},
        {"ganzes Land", [](Skizze& s) { s.gelände[4][1] = '.', s.gelände[2][4] = '@'; }},
        {"Goldvorkommen", [](Skizze& s) { s.gelände[2][10] = '.'; }},
    };
    for (const auto& f : fälle) {
        Skizze s;
        f.ändern(s);
        try {
            KarteBauen(s.Rezept());
            ADD_FAILURE() << "gebaut trotz: " << f.grund;
        } catch (const Kartenbaufehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.grund), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("skizze.karte"), std::string::npos) << e.what();
        }
    }
}

TEST(Kartenbau, GleicheSaatGleicheKarte) {
    auto r =
        RezeptLesen("Name: Probe\nBreite: 30\nHöhe: 20\nFeinde: 2 5\nSaat: 17\nForm: Küste\n", "p.karte");
    ASSERT_TRUE(r.Rezept) << r.Fehler;
    const Karte a = KarteBauen(*r.Rezept);
    EXPECT_EQ(KarteBauen(*r.Rezept).Felder, a.Felder);
    r.Rezept->Saat = 18;
    EXPECT_NE(KarteBauen(*r.Rezept).Felder, a.Felder);
    const auto m = MarkenVon(a);
    EXPECT_TRUE(m.Feind[2] && m.Feind[5] && !m.Feind[1] && !m.Feind[3] && !m.Feind[4]);
}
