// Transport limits.

#include "Spielaufbau.h"

#include "main/Transportlimits.h"

#include <gtest/gtest.h>

namespace {

Spielzustand OhneArbeiter() {
    Spielzustand s = NeuesTestspiel();
    s.Rohstoffarbeiter.Füllen(0);
    s.Transport.Füllen(0);
    return s;
}

} // namespace

TEST(Transportlimits, StandingTransportsAreCutToTheirLimit) {
    struct Fall {
        const char* name;
        Arbeitergruppe gruppe;
        int32_t arbeiter;
        Entwicklungsgut stufe;
        int32_t höhe;
        Transportgut gut;
        int32_t transport, nachher;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {"Kohle",
         Arbeitergruppe::BergmännerKohle,
         2,
         Entwicklungsgut::Kohle,
         3,
         Transportgut::Kohle,
         10,
         6,
         {"Kohle-Transport: 6"}},
        {"equal",
         Arbeitergruppe::BergmännerKohle,
         2,
         Entwicklungsgut::Kohle,
         3,
         Transportgut::Kohle,
         6,
         6,
         {}},
        {"Holz",
         Arbeitergruppe::Förster,
         3,
         Entwicklungsgut::Holz,
         2,
         Transportgut::Holz,
         12,
         9,
         {"Holz-Transport: 9"}},
        {"Pferde",
         Arbeitergruppe::Pferdezüchter,
         0,
         Entwicklungsgut::Pferde,
         1,
         Transportgut::Pferde,
         2,
         0,
         {"Pferde-Transport: 0"}},
        {"Gold",
         Arbeitergruppe::BergmännerGold,
         1,
         Entwicklungsgut::Gold,
         2,
         Transportgut::Gold,
         5,
         2,
         {"Gold-Transport: 2"}},
        {"Getreide never cut",
         Arbeitergruppe::LandwirteGetreideanbau,
         1,
         Entwicklungsgut::Getreide,
         1,
         Transportgut::Getreide,
         50,
         50,
         {}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = OhneArbeiter();
        s.Rohstoffarbeiter[f.gruppe] = f.arbeiter;
        s.Entwicklungsstufe[f.stufe] = f.höhe;
        s.Transport[f.gut] = f.transport;
        Meldungen ListLauf;
        TransportlimitsBerechnen(s, ListLauf);
        EXPECT_EQ(s.Transport[f.gut], f.nachher) << f.name;
        EXPECT_EQ(ListLauf.Alle(), f.zeilen) << f.name;
    }
}

TEST(Transportlimits, LimitsAreLevelTimesWorkers) {
    Spielzustand s = OhneArbeiter();
    s.Rohstoffarbeiter[Arbeitergruppe::Förster] = 3;
    s.Entwicklungsstufe[Entwicklungsgut::Holz] = 2;
    s.Rohstoffarbeiter[Arbeitergruppe::Angler] = 4;
    s.Rohstoffarbeiter[Arbeitergruppe::LandwirteObstanbau] = 5;
    s.Entwicklungsstufe[Entwicklungsgut::Obst] = 3;
    s.TransportLimit.Füllen(99);
    Meldungen ListLauf;
    TransportlimitsBerechnen(s, ListLauf);
    // Unterholz and Küste take no level.
    EXPECT_EQ(s.TransportLimit[Abbaugebiet::Unterholz], 3);
    EXPECT_EQ(s.TransportLimit[Abbaugebiet::Wald], 6);
    EXPECT_EQ(s.TransportLimit[Abbaugebiet::Küste], 4);
    EXPECT_EQ(s.TransportLimit[Abbaugebiet::Obstanbau], 15);
    EXPECT_EQ(s.TransportLimit[Abbaugebiet::Kohlevorkommen], 0);
}

TEST(Transportlimits, CutLinesInTableOrder) {
    Spielzustand s = OhneArbeiter();
    for (Transportgut g : Alle<Transportgut>()) s.Transport[g] = 1;
    Meldungen ListLauf;
    TransportlimitsBerechnen(s, ListLauf);
    EXPECT_EQ(ListLauf.Alle(),
              (std::vector<std::string>{"Baumwoll-Transport: 0", "Wolle-Transport: 0", "Holz-Transport: 0",
                                        "Kohle-Transport: 0", "Eisen-Transport: 0", "Gold-Transport: 0",
                                        "Pferde-Transport: 0", "Öl-Transport: 0"}));
    EXPECT_EQ(s.Transport[Transportgut::Fisch], 1);
}
