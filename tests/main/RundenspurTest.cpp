// Fifty turn ends of one seeded game with a busy economy, compared turn by turn with a recorded trace:
// money, stocks, the queued lines and the window steps. A change to what the turn end does shows as a
// diff of spur/Rundenspur.txt in its commit.
//
// Renew the trace only on purpose (TARVO_SPUR_NEU=1 ctest -R test_main, or run test_main with it),
// then read the diff line by line before committing it: a trace rewritten without review makes this
// test pass on any fault.

#include "Fensterprotokoll.h"
#include "Partie.h"
#include "Testumgebung.h"

#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "state/Bezeichnungen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr int Kartennummer = 3; // "Nordmark": enemies schwarz and orange
constexpr int Rundenenden = 50;
constexpr uint64_t Saat = 1999;

// Standing orders of every kind, a few recruits and ships each turn, bonds now and then.
struct Betriebsam : Partie {
    using Partie::Partie;

    void Daueraufträge() override {
        s.Geld = 2'000'000;
        s.Fabrikproduktion[Fabrikprodukt::Bauholz] = 2;
        s.Fabrikproduktion[Fabrikprodukt::Stahl] = 1;
        s.FKauf[Fertigware::Waffen] = 3;
        s.FVerkauf[Fertigware::Möbel] = 1;
        s.NKauf[Rohware::Holz] = 4;
        s.NVerkauf[Rohware::Kohle] = 2;
        s.Transport[Transportgut::Kohle] = 3;
        s.Transport[Transportgut::Eisen] = 2;
    }

    void Rundenaufträge() override {
        s.Einheitenausbildung[EinheitVon(s.Runde % 8, 0)] = 1;
        s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 1;
        if (s.Runde % 3 == 0) s.Rohstoffarbeiterausbildung[Arbeitergruppe::BergmännerKohle] = 1;
        if (s.Runde % 7 == 0) s.Schiffbau[Schiffstyp::Fregatten] = 1;
        if (s.Runde % 10 == 0) s.Anleihen[1 + s.Runde % 5] += 20000;
        // The two enemies at war with each other from turn 18, so battles come up from turn 20.
        if (s.Runde >= 18) {
            s.KampfverlaufMilitär[Nr(Feind::Schwarz)][1] = 4;
            s.KampfverlaufSchiffe[Nr(Feind::Orange)][1] = 4;
        }
    }
};

std::string Runde(int nr, const Spielzustand& s, const std::vector<std::string>& zeilen,
                  const std::vector<std::string>& aufrufe) {
    std::ostringstream o;
    o << "== Rundenende " << nr << ": Runde " << s.Runde << ", Geld " << s.Geld << ", Status "
      << Nr(s.Spielstatus) << "\n";
    o << "Lager";
    for (Ware w : Alle<Ware>()) o << ' ' << s.Lagerbestand[w];
    o << "\n";
    for (const std::string& z : zeilen) o << "Meldung: " << z << "\n";
    for (const std::string& a : aufrufe) o << "Fenster: " << a << "\n";
    return o.str();
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream i(text);
    for (std::string zeile; std::getline(i, zeile);) z.push_back(zeile);
    return z;
}

} // namespace

TEST(Rundenspur, FünfzigRundenendenWieAufgezeichnet) {
    const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
    ASSERT_TRUE(katalog) << "karten.lst is built by the target katalogdaten";
    Testordner ordner;
    Fensterprotokoll fenster;
    Betriebsam spiel(Saat, fenster);
    ASSERT_TRUE(spiel.Beginnen(*katalog, Kartennummer));

    std::string spur;
    for (int nr = 1; nr <= Rundenenden && spiel.s.Spielstatus != Spielstand::Vorbei; ++nr) {
        fenster.Aufrufe.clear();
        spiel.Rundenende();
        spur += Runde(nr, spiel.s, spiel.ListLauf.Alle(), fenster.Aufrufe);
        spiel.ListLauf.Leeren();
    }

    const std::filesystem::path datei = std::filesystem::path(TARVO_TESTQUELLEN) / "main/spur/Rundenspur.txt";
    if (const char* neu = std::getenv("TARVO_SPUR_NEU"); neu && std::string(neu) == "1") {
        std::ofstream(datei, std::ios::binary) << spur;
        GTEST_SKIP() << "trace written anew: " << datei << " — read its diff before committing it";
    }
    std::ifstream ein(datei, std::ios::binary);
    ASSERT_TRUE(ein) << datei << " is missing: TARVO_SPUR_NEU=1 writes it";
    std::stringstream aufgezeichnet;
    aufgezeichnet << ein.rdbuf();
    const auto soll = Zeilen(aufgezeichnet.str()), ist = Zeilen(spur);
    std::string rundenende;
    for (size_t i = 0; i < std::max(soll.size(), ist.size()); ++i) {
        const std::string s = i < soll.size() ? soll[i] : "(end of trace)";
        const std::string w = i < ist.size() ? ist[i] : "(no more turn ends)";
        if (w.rfind("== ", 0) == 0) rundenende = w;
        ASSERT_EQ(w, s) << "line " << i + 1 << " of the trace, in " << rundenende;
    }
}
