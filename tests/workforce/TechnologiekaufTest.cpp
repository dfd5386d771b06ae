// The technologies: when each is offered, what a purchase costs and does, and what it refuses.

#include "Neuspiel.h"

#include "services/Meldungen.h"
#include "services/Transportlimit.h"
#include "workforce/Technologiekauf.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using A = Abbaugebiet;
using E = Entwicklungsgut;
using G = Arbeitergruppe;

// A game in its turn with plenty of money, the workers of every group and the limits the turn end
// would have set from them.
Spielzustand Spiel(int32_t runde) {
    Spielzustand s = Neuspiel();
    s.Runde = runde;
    s.Geld = 1000000;
    for (G g : Alle<G>()) s.Rohstoffarbeiter[g] = 3 + Nr(g);
    for (A a : Alle<A>()) s.TransportLimit[a] = int32_t(TransportlimitVon(s, a));
    return s;
}

TEST(Technologien, OfferedFromTheirTurnOn) {
    struct Fall {
        int32_t runde;
        std::vector<Technologie> angeboten;
    };
    using T = Technologie;
    const Fall fälle[] = {
        {4, {}},
        {5, {T::Sähmaschine}},
        {31, {T::Sähmaschine, T::BaumwollEntkörner, T::Klipper, T::Futtergräser, T::GusseiserneBrücke}},
        {32,
         {T::Sähmaschine, T::BaumwollEntkörner, T::Klipper, T::Futtergräser, T::GusseiserneBrücke,
          T::Kantholzstempel}},
    };
    for (const Fall& f : fälle) {
        const Spielzustand s = Spiel(f.runde);
        std::vector<Technologie> angeboten;
        for (Technologie t : Alle<Technologie>())
            if (TechnologieKaufenPrüfen(s, t) == Kauf::Gekauft) angeboten.push_back(t);
        EXPECT_EQ(angeboten, f.angeboten) << "Runde " << f.runde;
    }
}

TEST(Technologien, APriceEqualToTheMoneyIsPaidOneMoreIsRefused) {
    Spielzustand s = Spiel(14);
    s.Geld = 15000;
    Meldungen ListLauf;
    EXPECT_EQ(TechnologieKaufen(s, ListLauf, Technologie::BaumwollEntkörner), Kauf::Gekauft);
    EXPECT_EQ(s.Geld, 0);
    EXPECT_EQ(s.Kaufrunde[Technologie::BaumwollEntkörner], 14);
    EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{"Technologie \"Baumwoll-Entkörner\" erworben"});

    Spielzustand arm = Spiel(14);
    arm.Geld = 9999;
    const Spielzustand vorher = arm;
    EXPECT_EQ(TechnologieKaufen(arm, ListLauf, Technologie::Sähmaschine), Kauf::ZuWenigGeld);
    EXPECT_EQ(arm, vorher);
    EXPECT_EQ(ListLauf.Anzahl(), 1u);
}

TEST(Technologien, ABoughtOrNotYetOfferedOneChangesNothing) {
    // A window left open over a load may still show the button.
    Spielzustand gekauft = Spiel(30);
    gekauft.Kaufrunde[Technologie::Sähmaschine] = 9;
    Spielzustand früh = Spiel(21);
    Meldungen ListLauf;
    for (auto [s, t] :
         {std::pair{&gekauft, Technologie::Sähmaschine}, std::pair{&früh, Technologie::Klipper}}) {
        const Spielzustand vorher = *s;
        EXPECT_EQ(TechnologieKaufen(*s, ListLauf, t), Kauf::NichtAngeboten);
        EXPECT_EQ(*s, vorher);
    }
    EXPECT_TRUE(ListLauf.Leer());
}

TEST(Technologien, EachPurchaseRaisesItsLevelsAndLimitsAtOnce) {
    struct Wirkung {
        A gebiet;
        int32_t stufe;
    };
    struct Fall {
        Technologie t;
        const char* zeile;
        std::vector<Wirkung> wirkungen;
    };
    const Fall fälle[] = {
        {Technologie::Sähmaschine,
         "Technologie \"Sähmaschine\" erworben",
         {{A::Getreideanbau, 2}, {A::Obstanbau, 2}}},
        {Technologie::BaumwollEntkörner,
         "Technologie \"Baumwoll-Entkörner\" erworben",
         {{A::Baumwollplantage, 2}}},
        {Technologie::Klipper, "Technologie \"Klipper\" erworben", {}},
        {Technologie::Futtergräser,
         "Technologie \"Futtergräser\" erworben",
         {{A::FruchtbaresHügelland, 2}, {A::OffenesGrasland, 2}}},
        {Technologie::GusseiserneBrücke, "Technologie \"Gusseiserne Brücke\" erworben", {{A::Wald, 2}}},
        {Technologie::Kantholzstempel,
         "Technologie \"Kantholzstempel\" erworben",
         {{A::Kohlevorkommen, 3}, {A::Eisenvorkommen, 3}, {A::Goldvorkommen, 3}}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Spiel(40);
        Spielzustand erwartet = s;
        for (const Wirkung& w : f.wirkungen) {
            erwartet.Entwicklungsstufe[*EntwicklungsgutVon(w.gebiet)] = w.stufe;
            erwartet.TransportLimit[w.gebiet] = w.stufe * s.Rohstoffarbeiter[ArbeitergruppeVon(w.gebiet)];
        }
        erwartet.KlipperErlaubt = f.t == Technologie::Klipper ? 1 : 0;
        erwartet.Geld -= AngebotVon(f.t).Preis;
        erwartet.Kaufrunde[f.t] = 40;
        Meldungen ListLauf;
        TechnologieKaufen(s, ListLauf, f.t);
        EXPECT_EQ(s, erwartet) << f.zeile;
        EXPECT_EQ(ListLauf.Alle(), std::vector<std::string>{f.zeile});
    }
}

TEST(Technologien, KantholzstempelWithFourNoneAndTwoMiners) {
    Spielzustand s = Spiel(32);
    s.Rohstoffarbeiter[G::BergmännerKohle] = 4;
    s.Rohstoffarbeiter[G::BergmännerEisen] = 0;
    s.Rohstoffarbeiter[G::BergmännerGold] = 2;
    s.TransportLimit[A::Kohlevorkommen] = 4;
    s.TransportLimit[A::Eisenvorkommen] = 0;
    s.TransportLimit[A::Goldvorkommen] = 2;
    Meldungen ListLauf;
    TechnologieKaufen(s, ListLauf, Technologie::Kantholzstempel);
    EXPECT_EQ(s.Entwicklungsstufe[E::Kohle], 3);
    EXPECT_EQ(s.Entwicklungsstufe[E::Eisen], 3);
    EXPECT_EQ(s.Entwicklungsstufe[E::Gold], 3);
    EXPECT_EQ(s.TransportLimit[A::Kohlevorkommen], 12);
    EXPECT_EQ(s.TransportLimit[A::Eisenvorkommen], 0);
    EXPECT_EQ(s.TransportLimit[A::Goldvorkommen], 6);
}

TEST(Technologien, TheForestGrowsTheUndergrowthDoesNot) {
    Spielzustand s = Spiel(28);
    s.Rohstoffarbeiter[G::Förster] = 5;
    s.TransportLimit[A::Unterholz] = 5;
    s.TransportLimit[A::Wald] = 5;
    Meldungen ListLauf;
    TechnologieKaufen(s, ListLauf, Technologie::GusseiserneBrücke);
    EXPECT_EQ(s.TransportLimit[A::Wald], 10);
    EXPECT_EQ(s.TransportLimit[A::Unterholz], 5);
}

TEST(Technologien, AnUprisingsZeroLimitsStayForTheirTurn) {
    Spielzustand s = Spiel(24);
    s.TransportLimit.Füllen(0);
    Meldungen ListLauf;
    TechnologieKaufen(s, ListLauf, Technologie::Futtergräser);
    EXPECT_EQ(s.Entwicklungsstufe[E::Wolle], 2);
    EXPECT_EQ(s.TransportLimit[A::FruchtbaresHügelland], 0);
    EXPECT_EQ(s.TransportLimit[A::OffenesGrasland], 0);
}

} // namespace
