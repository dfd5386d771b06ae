// Saved games in play: a game saved after thirty turn ends goes on after loading exactly as the
// running one does, and a game of random values loads and plays.

#include "Spielstandhilfe.h"
#include "Testumgebung.h"

#include "main/Fensterdienste.h"
#include "main/Rundenende.h"
#include "platform/Programmordner.h"
#include "savegame/Spielstandformat.h"
#include "savegame/Spielstandleser.h"
#include "savegame/Spielstandschreiber.h"
#include "savegame/Spielstandübernahme.h"
#include "services/Arbeitsdateien.h"
#include "services/Meldungen.h"
#include "shell/Kartenleser.h"
#include "shell/Spielstarten.h"
#include "shell/Startdateien.h"
#include "state/Startwerte.h"

#include <gtest/gtest.h>

namespace {

// A game in a program folder of its own, played by a simple busy player.
struct Partie {
    Testordner ordner;
    Spielzustand s;
    Laufzeit l;
    Meldungen ListLauf;
    OhneFenster fenster;
    plattform::Uhrzufall zufall;

    explicit Partie(uint64_t saat) : zufall(saat) {}

    void Hier() const { plattform::ProgrammordnerSetzen(ordner.Pfad()); }

    void Rundenenden(int n, bool bestellen = true) {
        Hier();
        for (int i = 0; i < n; ++i) {
            if (bestellen) Bestellen();
            Rundenkontext k{s, l, zufall, ListLauf, fenster};
            RundeBeenden(k);
            // What the ticker would have logged by the next turn end.
            WarteschlangeProtokollieren(ListLauf);
        }
    }

    void Bestellen() {
        s.Einheitenausbildung[EinheitVon(s.Runde % 8, 0)] = 1;
        s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
        if (s.Runde % 5 == 0) s.Schiffbau[Schiffstyp::Fregatten] = 1;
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

void Beginnen(Partie& p, std::string_view karte) {
    p.Hier();
    const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
    ASSERT_TRUE(katalog) << "karten.lst is built by the target katalogdaten";
    NeuesSpielStartwerte(p.s, p.l, p.zufall);
    ASSERT_TRUE(KarteEinlesen(p.s, *katalog, karte).Gelesen());
    p.s.Kartenname = std::string(karte);
    SpielBeginnenRegeln(p.s);
    NeuesSpielDateienSchreiben(p.s);
    p.s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
    p.s.NKauf[Rohware::Holz] = 6;
    p.s.NVerkauf[Rohware::Kohle] = 4;
    p.s.Transport[Transportgut::Kohle] = 3;
    p.s.HandelsbuchSpeichern = 1;
}

TEST(Spielstandspiel, ALoadedGamePlaysOnExactlyAsTheSavedOne) {
    Partie gespielt(30), geladen(30);
    Beginnen(gespielt, "Inselreich");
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

TEST(Spielstandspiel, AGameOfRandomValuesLoadsAndPlaysTenTurnEnds) {
    for (uint64_t saat = 1; saat <= 20; ++saat) {
        Partie p(saat);
        Zufallswerte werte{std::mt19937_64(saat)};
        Spielzustand s;
        Spielstandwerte(s, werte);
        p.Hier();
        p.Laden(SpielstandText(s, werte.Listen(), code()));
        p.Rundenenden(10, false);
        if (HasFatalFailure()) return;
    }
}

} // namespace
