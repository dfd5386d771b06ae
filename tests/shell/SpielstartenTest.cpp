// The map analysis and the game start: the capital, the served fields, the rail-field counts, the
// food transports and the enemies' start forces.

#include "Kartenbau.h"

#include "platform/Zufall.h"
#include "shell/Kartenleser.h"
#include "shell/Spielstarten.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <gtest/gtest.h>

namespace {

using A = Abbaugebiet;
namespace F = Feldart;

Spielzustand Auf(const Karte& k) {
    Spielzustand s;
    Laufzeit l;
    plattform::Uhrzufall zufall(1);
    NeuesSpielStartwerte(s, l, zufall);
    KarteÜbernehmen(s, k);
    return s;
}

} // namespace

TEST(KarteAuswerten, TheLastCapitalInColumnOrderWinsAndItsNeighboursAreServedWithoutRails) {
    const Karte k = Testkarte("K", 20, 12,
                              {{4, 9, Eigen(F::Hauptstadt)},
                               {10, 2, Eigen(F::Hauptstadt)},
                               {10, 6, Eigen(F::Hauptstadt)},
                               {11, 6, Eigen(F::Getreideanbau)}, // right of the capital
                               {12, 6, Eigen(F::Getreideanbau)}, // two columns away, no rails
                               {13, 6, EigenMitGleis(F::Getreideanbau)},
                               {5, 9, Eigen(F::Getreideanbau)},          // beside a capital that lost
                               {9, 7, Feindland(2, F::Getreideanbau)}}); // enemy land never counts
    Spielzustand s = Auf(k);
    KarteAuswerten(s);
    EXPECT_EQ(s.HauptstadtX, 10);
    EXPECT_EQ(s.HauptstadtY, 6);
    EXPECT_EQ(s.Feldzählung[A::Getreideanbau], 2);
}

TEST(KarteAuswerten, ACapitalOnTheBorderHasOnlyTheNeighboursInsideTheMap) {
    const Karte k = Testkarte("K", 15, 10,
                              {{1, 1, Eigen(F::Hauptstadt)},
                               {2, 1, Eigen(F::Wald)},
                               {1, 2, Eigen(F::Wald)},
                               {2, 2, Eigen(F::Unterholz)},
                               {15, 10, Eigen(F::Wald)}});
    Spielzustand s = Auf(k);
    KarteAuswerten(s);
    EXPECT_EQ(s.Feldzählung[A::Wald], 2);
    EXPECT_EQ(s.Feldzählung[A::Unterholz], 1);
}

TEST(KarteAuswerten, EachServedKindCountsForItsResource) {
    struct Fall {
        int art;
        std::optional<A> gebiet;
    };
    const Fall fälle[] = {
        {F::Baumwollplantage, A::Baumwollplantage},
        {F::FruchtbaresHügelland, A::FruchtbaresHügelland},
        {F::Unterholz, A::Unterholz},
        {F::Wald, A::Wald},
        {F::HügelKohle, A::Kohlevorkommen},
        {F::GebirgeKohle, A::Kohlevorkommen},
        {F::HügelEisen, A::Eisenvorkommen},
        {F::GebirgeEisen, A::Eisenvorkommen},
        {F::HügelGold, A::Goldvorkommen},
        {F::GebirgeGold, A::Goldvorkommen},
        {F::Obstanbau, A::Obstanbau},
        {F::Getreideanbau, A::Getreideanbau},
        {F::OffenesGrasland, A::OffenesGrasland},
        {F::KüsteOben, A::Küste},
        {F::KüstenkurveIur, A::Küste},
        {F::HafenLinks, A::Küste},
        {F::Pferdezucht, A::Pferdezucht},
        {F::TundraÖl, A::Ölvorkommen},
        {F::WüsteÖl, A::Ölvorkommen},
        {F::SumpfÖl, A::Ölvorkommen},
        {F::Land, {}},
        {F::Wasser, {}},
        {F::Hügel, {}},
        {F::Gebirge, {}},
        {F::Tundra, {}},
        {F::Wüste, {}},
        {F::Sumpf, {}},
        {F::Stadt, {}},
        {F::Hauptstadt, {}},
    };
    for (const Fall& f : fälle) {
        // In the top rail state too: its last digits must not make it another kind.
        for (int zustand : {2, 46}) {
            Spielzustand s = Auf(
                Testkarte("K", 15, 10,
                          {{1, 1, Eigen(F::Hauptstadt)}, {8, 8, FeldwertBilden({Spieler, f.art, zustand})}}));
            KarteAuswerten(s);
            int summe = 0;
            for (A g : Alle<A>()) summe += s.Feldzählung[g];
            EXPECT_EQ(summe, f.gebiet ? 1 : 0) << f.art << " state " << zustand;
            if (f.gebiet) {
                EXPECT_EQ(s.Feldzählung[*f.gebiet], 1) << f.art;
            }
        }
    }
}

TEST(KarteVorbereiten, FoodTransportsTakeTheSmallerOfTheFixedAmountAndTheFields) {
    // Served: 10 Getreideanbau, 2 Obstanbau, no Grasland, 5 coast pieces, 3 oil fields.
    Karte k = Testkarte("K", 30, 10, {{1, 10, Eigen(F::Hauptstadt)}});
    for (int x = 1; x <= 10; ++x) k.Felder[static_cast<size_t>(x - 1)] = EigenMitGleis(F::Getreideanbau);
    for (int x = 11; x <= 12; ++x) k.Felder[static_cast<size_t>(x - 1)] = EigenMitGleis(F::Obstanbau);
    for (int x = 13; x <= 17; ++x) k.Felder[static_cast<size_t>(x - 1)] = EigenMitGleis(F::KüsteUnten);
    for (int x = 18; x <= 20; ++x) k.Felder[static_cast<size_t>(x - 1)] = EigenMitGleis(F::SumpfÖl);
    Spielzustand s = Auf(k);
    KarteVorbereiten(s);
    EXPECT_EQ(s.Transport[Transportgut::Getreide], 7);
    EXPECT_EQ(s.Transport[Transportgut::Obst], 2);
    EXPECT_EQ(s.Transport[Transportgut::Fleisch], 0);
    EXPECT_EQ(s.Transport[Transportgut::Fisch], 1);
    EXPECT_EQ(s.Gleisfelder[A::Getreideanbau], 10);
    EXPECT_EQ(s.Gleisfelder[A::Küste], 5);
    EXPECT_EQ(s.Feldzählung[A::Ölvorkommen], 3);
    EXPECT_EQ(s.Gleisfelder[A::Ölvorkommen], 0) << "oil fields are counted but not copied";
    EXPECT_EQ(s.Transport[Transportgut::Holz], 0);
}

TEST(SpielBeginnenRegeln, ArmsOnlyTheEnemiesOnTheMapAndMakesThemActive) {
    Spielzustand s = Auf(Testkarte(
        "K", 15, 10, {{1, 1, Eigen(F::Hauptstadt)}, {5, 5, Feindland(2)}, {9, 9, Feindland(5, 305)}}));
    SpielBeginnenRegeln(s);
    using E = Einheitentyp;
    for (int e = 1; e <= 5; ++e) {
        const bool da = e == 2 || e == 5;
        EXPECT_EQ(s.FeindAktiv[e], da ? 1 : 0) << e;
        for (E t : Alle<E>()) {
            int soll = 0;
            if (da && (t == E::Plänkler || t == E::Infanterie || t == E::Grenadiere || t == E::Pioniere ||
                       t == E::Husaren || t == E::Kürassiere))
                soll = 3;
            if (da && (t == E::LeichteArtillerie || t == E::Artillerie)) soll = 6;
            EXPECT_EQ(s.Feindeinheiten[t][e], soll) << e << " type " << Nr(t);
        }
        for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) {
            const int soll = !da                                    ? 0
                             : t == Kriegsschiffstyp::Fregatten     ? 3
                             : t == Kriegsschiffstyp::Linienschiffe ? 6
                                                                    : 0;
            EXPECT_EQ(s.Feindschiffe[t][e], soll) << e << " ship " << Nr(t);
        }
    }
}
