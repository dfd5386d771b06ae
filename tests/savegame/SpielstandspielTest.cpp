// Saved games in play: a game saved after thirty turn ends goes on after loading exactly as the
// running one does, and a game of random values loads, plays and comes back from its save as it was.

#include "Partie.h"
#include "Spielstandhilfe.h"
#include "Testumgebung.h"

#include "platform/Programmordner.h"
#include "savegame/Spielstandformat.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "savegame/Spielstandübernahme.h"
#include "services/Arbeitsdateien.h"
#include "services/Meldungen.h"
#include "shell/Startdateien.h"

#include <gtest/gtest.h>

namespace {

// A game in a program folder of its own, played by a simple busy player who keeps a trade book.
struct Spielstandpartie : Partie {
    Testordner ordner;
    bool bestellen = true;

    explicit Spielstandpartie(uint64_t saat) : Partie(saat) {}

    void Hier() const { plattform::ProgrammordnerSetzen(ordner.Pfad()); }

    void Beginnen(std::string_view karte) {
        Hier();
        const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
        ASSERT_TRUE(katalog) << "karten.lst is built by the target katalogdaten";
        ASSERT_TRUE(Partie::Beginnen(*katalog, karte));
        s.Kartenname = std::string(karte);
        NeuesSpielDateienSchreiben(s);
    }
    void Daueraufträge() override {
        s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
        s.NKauf[Rohware::Holz] = 6;
        s.NVerkauf[Rohware::Kohle] = 4;
        s.Transport[Transportgut::Kohle] = 3;
        s.HandelsbuchSpeichern = 1;
    }
    void Rundenaufträge() override {
        if (!bestellen) return;
        s.Einheitenausbildung[EinheitVon(s.Runde % 8, 0)] = 1;
        s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
        if (s.Runde % 5 == 0) s.Schiffbau[Schiffstyp::Fregatten] = 1;
    }

    void Rundenenden(int n) {
        Hier();
        for (int i = 0; i < n; ++i) {
            Rundenende();
            // What the ticker would have logged by the next turn end.
            WarteschlangeProtokollieren(ListLauf);
        }
    }

    std::string Speichern() const {
        Hier();
        return SpielstandText(s, ArbeitslistenLesen(), code());
    }

    void Laden(std::string_view text) {
        Hier();
        Spielstandlesung lesung = SpielstandLesen(text, code());
        ASSERT_TRUE(lesung) << "Zeile " << lesung.Fehler.Zeile << ": " << lesung.Fehler.Grund;
        SpielstandÜbernehmen(std::move(*lesung.Stand), s, l);
    }

    std::vector<std::string> Dateien() const {
        std::vector<std::string> inhalt;
        for (std::string_view name : Arbeitsdateien) inhalt.push_back(ordner.Lesen(std::string(name)));
        return inhalt;
    }
};

TEST(Spielstandspiel, ALoadedGamePlaysOnExactlyAsTheSavedOne) {
    Spielstandpartie gespielt(30), geladen(30);
    ASSERT_NO_FATAL_FAILURE(gespielt.Beginnen("Inselreich"));
    gespielt.Rundenenden(30);
    ASSERT_EQ(gespielt.s.Spielstatus, Spielstand::Läuft);

    geladen.Laden(gespielt.Speichern());
    // What the file does not carry comes from the game the load replaced, here a fresh one.
    Spielzustand erwartet = gespielt.s;
    UngespeichertesBehalten(erwartet, Spielzustand{});
    EXPECT_TRUE(geladen.s == erwartet);
    EXPECT_EQ(geladen.s.Kursverlauf[3][25], gespielt.s.Kursverlauf[3][25]);
    EXPECT_EQ(geladen.l.Spielstandversion, "1.2");
    EXPECT_EQ(geladen.Dateien(), gespielt.Dateien());

    // The same draws from here on: the same game.
    geladen.zufall = gespielt.zufall;
    gespielt.Rundenenden(10);
    geladen.Rundenenden(10);
    erwartet = gespielt.s;
    UngespeichertesBehalten(erwartet, geladen.s);
    EXPECT_TRUE(geladen.s == erwartet);
    EXPECT_EQ(geladen.Dateien(), gespielt.Dateien());
}

TEST(Spielstandspiel, AGameOfRandomValuesLoadsPlaysTenTurnEndsAndComesBackAsItWas) {
    for (uint64_t saat = 1; saat <= 20; ++saat) {
        Spielstandpartie p(saat);
        p.bestellen = false;
        Zufallswerte werte{std::mt19937_64(saat)};
        Spielzustand s;
        Spielstandwerte(s, werte);
        p.Hier();
        p.Laden(SpielstandText(s, werte.Listen(), code()));
        p.Rundenenden(10);
        if (HasFatalFailure()) return;

        // Saved after its play and loaded into a fresh game, it is the same game.
        Spielstandpartie geladen(saat);
        geladen.Laden(p.Speichern());
        if (HasFatalFailure()) return;
        Spielzustand erwartet = p.s;
        UngespeichertesBehalten(erwartet, Spielzustand{});
        // The recent prices come from the price files, which the random values laid out otherwise
        // than a game's turns would; the files are compared below.
        erwartet.Kursverlauf = geladen.s.Kursverlauf;
        EXPECT_TRUE(geladen.s == erwartet) << "Saat " << saat;
        EXPECT_EQ(geladen.Dateien(), p.Dateien()) << "Saat " << saat;
    }
}

} // namespace
