// Disbanding: every code's changes, the labour refusal, the codes that are none, and the values
// worked out afterwards as the turn end works them out.

#include "Neuspiel.h"

#include "main/Nahrung.h"
#include "services/Bevölkerung.h"
#include "services/Meldungen.h"
#include "services/Transportlimit.h"
#include "workforce/Auflösung.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using A = Abbaugebiet;
using G = Arbeitergruppe;
using T = Einheitentyp;
using S = Schiffstyp;
using W = Transportgut;
using Änderung = std::function<void(Spielzustand&)>;

// Five of everything, two of each kind assigned, every level 2 with the limits the turn end sets
// from it, a standing transport of 7 of everything and 100 labour units.
Spielzustand Bestand() {
    Spielzustand s = Neuspiel();
    s.Einheiten.Füllen(5);
    s.Ordnungseinheiten.Füllen(2);
    s.Schiffe.Füllen(5);
    s.Geleitschiffe.Füllen(2);
    s.Handelsschiffskapazität = 170;
    s.Rohstoffarbeiter.Füllen(5);
    s.Entwicklungsstufe.Füllen(2);
    for (A a : Alle<A>()) s.TransportLimit[a] = int32_t(TransportlimitVon(s, a));
    s.Transport.Füllen(7);
    s.Arbeiter.Füllen(5);
    s.VerfügbareArbeitskräfte = 100;
    NahrungsbedarfBerechnen(s);
    return s;
}

// What disbanding three does besides the line, row by row.
Änderung Einheit(T t) {
    return [t](Spielzustand& e) {
        e.Einheiten[t] = 2;
        e.Ordnungseinheiten[t] = 0; // 2 − 3, back to 0
    };
}
Änderung Schiff(S t, int32_t frachtraum) {
    return [t, frachtraum](Spielzustand& e) {
        e.Schiffe[t] = 2;
        if (IstKriegsschiff(t)) e.Geleitschiffe[KriegsschiffVon(t)] = 0;
        e.Handelsschiffskapazität = frachtraum;
    };
}
Änderung Gruppe(G g, std::vector<std::pair<A, int32_t>> limits, W transport) {
    return [=](Spielzustand& e) {
        e.Rohstoffarbeiter[g] = 2;
        for (auto [a, limit] : limits) e.TransportLimit[a] = limit;
        e.Transport[transport] = 0;
    };
}
Änderung Arbeiter(Ausbildungsstufe a, int32_t einheiten) {
    return [=](Spielzustand& e) {
        e.Arbeiter[a] = 2;
        e.VerfügbareArbeitskräfte = 100 - einheiten;
    };
}

struct Fall {
    const char* kennung;
    const char* zeile;
    Änderung änderung;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.kennung;
}

class Auflösen27 : public ::testing::TestWithParam<Fall> {};

TEST_P(Auflösen27, ThreeOfTheRowGo) {
    const Fall& f = GetParam();
    Spielzustand s = Bestand();
    Spielzustand erwartet = s;
    f.änderung(erwartet);
    NahrungsbedarfBerechnen(erwartet);

    EXPECT_EQ(AuflösbareAnzahl(s, f.kennung), 5);
    Meldungen ListLauf;
    EXPECT_EQ(Auflösen(s, ListLauf, f.kennung, 3), Auflösung::Aufgelöst);
    NachAuflösung(s);
    EXPECT_EQ(s, erwartet);
    EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{f.zeile});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Auflösen27,
    ::testing::Values(
        Fall{"G0", "Plänkler - Auflösung: 3", Einheit(T::Plänkler)},
        Fall{"G3", "Infanterie - Auflösung: 3", Einheit(T::Infanterie)},
        Fall{"G6", "Grenadiere - Auflösung: 3", Einheit(T::Grenadiere)},
        Fall{"G9", "Pioniere - Auflösung: 3", Einheit(T::Pioniere)},
        Fall{"G12", "Husaren - Auflösung: 3", Einheit(T::Husaren)},
        Fall{"G15", "Kürassiere - Auflösung: 3", Einheit(T::Kürassiere)},
        Fall{"G18", "Leichte Artillerie - Auflösung: 3", Einheit(T::LeichteArtillerie)},
        Fall{"G21", "Artillerie - Auflösung: 3", Einheit(T::Artillerie)},
        // Cargo room of five of each merchant type: 2·5 + 4·5 + 8·5 + 4·5 + 16·5 = 170.
        Fall{"S0", "Handelsschiffe - Auflösung: 3", Schiff(S::Handelsschiffe, 164)},
        Fall{"S1", "Große Handelsschiffe - Auflösung: 3", Schiff(S::GroßeHandelsschiffe, 158)},
        Fall{"S3", "Klipper - Auflösung: 3", Schiff(S::Klipper, 158)},
        Fall{"S5", "Fregatten - Auflösung: 3", Schiff(S::Fregatten, 170)},
        Fall{"S6", "Linienschiffe - Auflösung: 3", Schiff(S::Linienschiffe, 170)},
        Fall{"U0", "Kohle - Bergmänner - Auflösung: 3",
             Gruppe(G::BergmännerKohle, {{A::Kohlevorkommen, 4}}, W::Kohle)},
        Fall{"U1", "Eisen - Bergmänner - Auflösung: 3",
             Gruppe(G::BergmännerEisen, {{A::Eisenvorkommen, 4}}, W::Eisen)},
        Fall{"U2", "Gold - Bergmänner - Auflösung: 3",
             Gruppe(G::BergmännerGold, {{A::Goldvorkommen, 4}}, W::Gold)},
        Fall{"U3", "Getreideanbau - Landwirte - Auflösung: 3",
             Gruppe(G::LandwirteGetreideanbau, {{A::Getreideanbau, 4}}, W::Getreide)},
        Fall{"U4", "Baumwollanbau - Landwirte - Auflösung: 3",
             Gruppe(G::LandwirteBaumwollanbau, {{A::Baumwollplantage, 4}}, W::Baumwolle)},
        Fall{"U5", "Obstanbau - Landwirte - Auflösung: 3",
             Gruppe(G::LandwirteObstanbau, {{A::Obstanbau, 4}}, W::Obst)},
        Fall{"U6", "Wollproduktion - Viehzüchter - Auflösung: 3",
             Gruppe(G::ViehzüchterWollproduktion, {{A::FruchtbaresHügelland, 4}}, W::Wolle)},
        Fall{"U7", "Fleischproduktion - Viehzüchter - Auflösung: 3",
             Gruppe(G::ViehzüchterFleischproduktion, {{A::OffenesGrasland, 4}}, W::Fleisch)},
        // Anglers have no level, and the undergrowth yields one unit a forester at any level.
        Fall{"U8", "Angler - Auflösung: 3", Gruppe(G::Angler, {{A::Küste, 2}}, W::Fisch)},
        Fall{"U9", "Förster - Auflösung: 3", Gruppe(G::Förster, {{A::Unterholz, 2}, {A::Wald, 4}}, W::Holz)},
        Fall{"U10", "Pferdezüchter - Auflösung: 3",
             Gruppe(G::Pferdezüchter, {{A::Pferdezucht, 4}}, W::Pferde)},
        Fall{"I1", "Ungelernte - Arbeiter - Auflösung: 3", Arbeiter(Ausbildungsstufe::UngelernteArbeiter, 3)},
        Fall{"I2", "Facharbeiter - Auflösung: 3", Arbeiter(Ausbildungsstufe::Facharbeiter, 6)},
        Fall{"I3", "Meister - Auflösung: 3", Arbeiter(Ausbildungsstufe::Meister, 12)}),
    [](const auto& info) { return std::string(info.param.kennung); });

TEST(Auflösen, WorkersNeedTheirLabourUnitsLeft) {
    Spielzustand s = Bestand();
    s.VerfügbareArbeitskräfte = 10;
    const Spielzustand vorher = s;
    Meldungen ListLauf;
    EXPECT_EQ(Auflösen(s, ListLauf, "I3", 3), Auflösung::ZuWenigArbeitskräfte); // 12 units
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(ListLauf.Leer());
    EXPECT_EQ(Auflösen(s, ListLauf, "I3", 2), Auflösung::Aufgelöst);
    EXPECT_EQ(s.VerfügbareArbeitskräfte, 2);
    EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::Meister], 3);
}

TEST(Auflösen, NothingForZeroOrForWhatIsNoCode) {
    Spielzustand s = Bestand();
    s.Einheiten[T::Husaren] = -2; // a damaged save
    const Spielzustand vorher = s;
    Meldungen ListLauf;
    EXPECT_EQ(Auflösen(s, ListLauf, "G0", 0), Auflösung::Nichts);
    for (const char* k : {"G1", "G01", "g0", "G 0", " G0", "S2", "U11", "I0", "I4", "X0", "G", ""}) {
        EXPECT_EQ(AuflösbareAnzahl(s, k), 0) << k;
        EXPECT_EQ(Auflösen(s, ListLauf, k, 1), Auflösung::Nichts) << k;
    }
    EXPECT_EQ(AuflösbareAnzahl(s, "G12"), 0);
    EXPECT_EQ(Auflösen(s, ListLauf, "G12", 1), Auflösung::Nichts);
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(ListLauf.Leer());
}

TEST(Auflösen, AssignedUnitsGoFirst) {
    Spielzustand s = Bestand();
    Meldungen ListLauf;
    Auflösen(s, ListLauf, "G0", 1);
    NachAuflösung(s);
    EXPECT_EQ(s.Einheiten[T::Plänkler], 4);
    EXPECT_EQ(s.Ordnungseinheiten[T::Plänkler], 1);
}

TEST(Auflösen, AnUprisingsZeroLimitsStayForTheirTurn) {
    Spielzustand s = Bestand();
    s.TransportLimit.Füllen(0);
    Meldungen ListLauf;
    Auflösen(s, ListLauf, "U9", 1);
    EXPECT_EQ(s.TransportLimit[A::Unterholz], 0);
    EXPECT_EQ(s.TransportLimit[A::Wald], 0);
}

TEST(Auflösen, TheFoodNeedIsTheTurnEndsOwn) {
    for (const char* k : {"U0", "U3", "U9", "I2"}) {
        Spielzustand s = Bestand();
        Meldungen ListLauf;
        Auflösen(s, ListLauf, k, 4);
        NachAuflösung(s);
        Spielzustand rundenende = s;
        NahrungVerteilen(rundenende, ListLauf);
        EXPECT_EQ(s.Nahrungsbedarf, rundenende.Nahrungsbedarf) << k;
    }
}

} // namespace
