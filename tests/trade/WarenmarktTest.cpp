// The market's order handler, its options and its start-up with the turn end's re-booking.

#include "Neuspiel.h"

#include "services/Meldungen.h"
#include "trade/Warenmarkt.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t Stahl = 8, Holz = 11, Fisch = 18; // rows of Marktwaren
constexpr size_t Bekleidung = 0;

struct Markt : ::testing::Test {
    Spielzustand s = Neuspiel();
    Meldungen m;
    std::vector<std::string> Zeilen() { return m.Alle(); }
};

} // namespace

TEST_F(Markt, WarentabelleFolgtDenZweiReihen) {
    EXPECT_EQ(Marktwaren[Stahl].Lager, Ware::Stahl);
    EXPECT_EQ(Marktwaren[Holz].Lager, Ware::Holz);
    EXPECT_EQ(Marktwaren[Fisch].Lager, Ware::Fisch);
    EXPECT_EQ(Marktwaren[10].Kauftext, "Woll-Kauf:");
    EXPECT_EQ(std::string(Marktwaren[4].Rahmen), "Lebensmittel");
    for (size_t i = 0; i < Marktwarenzahl; ++i) EXPECT_EQ(Marktwaren[i].Fertig, i < 9) << i;
}

TEST_F(Markt, KaufImFrachtraumUndMitDemGeld) {
    // Cargo room 16 with 10 held by another order: a move to 9 ends at 6.
    s.Geld = 100000;
    s.FKauf[Fertigware::Bekleidung] = 10;
    Warenmarkt w(s, m, false);
    w.OptionWählen(Stahl, Marktoption::Kaufen);
    w.Bewegen(Stahl, 9);
    EXPECT_EQ(w.Regler(Stahl).Wert, 6);
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 6);
    EXPECT_EQ(s.Geld, 94000);
    EXPECT_EQ(s.SonstigerSaldo, 200000 - 6000);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"Stahl-Kauf: 6"});
    EXPECT_EQ(w.Verwendet(), 16);
}

TEST_F(Markt, GeldBegrenztNurDieErhöhung) {
    s.Geld = 2500;
    Warenmarkt w(s, m, false);
    w.OptionWählen(Stahl, Marktoption::Kaufen);
    w.Bewegen(Stahl, 5);
    EXPECT_EQ(w.Regler(Stahl).Wert, 2);
    EXPECT_EQ(s.Geld, 500);
    w.Bewegen(Stahl, 3); // nothing more is affordable: no line, nothing booked
    EXPECT_EQ(w.Regler(Stahl).Wert, 2);
    EXPECT_EQ(s.Geld, 500);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"Stahl-Kauf: 2"});
    w.Bewegen(Stahl, 1); // a lowering refunds, even with little money
    EXPECT_EQ(s.Geld, 1500);
    EXPECT_EQ(s.SonstigerSaldo, 200000 - 1000);
}

TEST_F(Markt, VerkaufNimmtUndGibtWaren) {
    s.Lagerbestand[Ware::Holz] = 40;
    Warenmarkt w(s, m, false);
    w.OptionWählen(Holz, Marktoption::Verkaufen);
    EXPECT_EQ(w.Regler(Holz).Max, 16); // 40 in stock, the cargo room is smaller
    w.Bewegen(Holz, 10);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], 30);
    // Holz used elsewhere meanwhile: a raise takes at most what is in stock now.
    s.Lagerbestand[Ware::Holz] = 2;
    w.Bewegen(Holz, 15);
    EXPECT_EQ(w.Regler(Holz).Wert, 12);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], 0);
    w.Bewegen(Holz, 0);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], 12);
    EXPECT_EQ(s.NVerkauf[Rohware::Holz], 0);
    EXPECT_EQ(Zeilen(),
              (std::vector<std::string>{"Holz-Verkauf: 10", "Holz-Verkauf: 12", "Holz-Verkauf: 0"}));
}

TEST_F(Markt, FrachtraumUnterDenAnderenAufträgen) {
    // Ships lost: the other orders alone hold more than the room. The moved slider stops at 0 and
    // gives back what it had booked.
    s.FKauf[Fertigware::Bekleidung] = 10;
    s.FKauf[Fertigware::Stahl] = 4;
    Warenmarkt w(s, m, false);
    s.Handelsschiffskapazität = 8;
    const int32_t geld = s.Geld;
    w.Bewegen(Stahl, 5);
    EXPECT_EQ(w.Regler(Stahl).Wert, 0);
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 0);
    EXPECT_EQ(s.Geld, geld + 4000);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"Stahl-Kauf: 0"});
}

TEST_F(Markt, OptionWechselBuchtDenAltenAuftragZurück) {
    s.FKauf[Fertigware::Stahl] = 5; // paid when it was placed
    s.Lagerbestand[Ware::Stahl] = 6;
    Warenmarkt w(s, m, false);
    EXPECT_EQ(w.Regler(Stahl).Option, Marktoption::Kaufen);
    const int32_t geld = s.Geld;
    w.OptionWählen(Stahl, Marktoption::Verkaufen);
    EXPECT_EQ(s.Geld, geld + 5000);
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 0);
    EXPECT_EQ(w.Regler(Stahl).Wert, 0);
    EXPECT_EQ(w.Regler(Stahl).Max, 6);
    EXPECT_TRUE(w.Regler(Stahl).Aktiv);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"Stahl-Kauf: 0"});
    w.OptionWählen(Stahl, Marktoption::Verkaufen); // already chosen: nothing
    EXPECT_EQ(m.Anzahl(), 1u);

    // Back to "Kaufen" while the buying power is below the price: the reserved goods come back and
    // the slider is disabled.
    w.Bewegen(Stahl, 4);
    s.Geld = 0;
    Warenmarkt arm(s, m, false);
    ASSERT_LT(arm.Kaufkraft(), 1000);
    arm.OptionWählen(Stahl, Marktoption::Kaufen);
    EXPECT_EQ(s.Lagerbestand[Ware::Stahl], 6);
    EXPECT_EQ(s.FVerkauf[Fertigware::Stahl], 0);
    EXPECT_FALSE(arm.Regler(Stahl).Aktiv);
}

TEST_F(Markt, ÖffnenZeigtDieAufträgeUndBuchtNichts) {
    s.Geld = 300;
    s.FKauf[Fertigware::Stahl] = 5;
    s.Lagerbestand[Ware::Stahl] = 6;
    s.NVerkauf[Rohware::Fisch] = 4;
    const Spielzustand vorher = s;
    Warenmarkt w(s, m, false);
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(m.Leer());
    EXPECT_EQ(w.Kaufkraft(), 5300);
    EXPECT_EQ(w.Regler(Stahl).Wert, 5);
    EXPECT_EQ(w.Regler(Stahl).Max, 5);
    EXPECT_EQ(w.Regler(Fisch).Option, Marktoption::Verkaufen);
    EXPECT_EQ(w.Lagerzahl(Fisch), int64_t{s.Lagerbestand[Ware::Fisch]} + 4);
    EXPECT_EQ(w.Regler(Bekleidung).Option, Marktoption::Keine);
    EXPECT_FALSE(w.Regler(Bekleidung).Aktiv);
    EXPECT_EQ(w.Verwendet(), 9);
}

TEST_F(Markt, GeschrumpfterFrachtraumWeitetDenRegler) {
    s.FKauf[Fertigware::Stahl] = 12;
    s.Handelsschiffskapazität = 4;
    Warenmarkt w(s, m, false);
    EXPECT_EQ(w.Regler(Stahl).Max, 12);
    EXPECT_EQ(w.Regler(Stahl).Wert, 12);
}

TEST_F(Markt, NeubuchungAmRundenende) {
    struct Fall {
        const char* name;
        int32_t geld, kauf, verkauf, lager;
        int32_t kaufDanach, verkaufDanach, geldDanach;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {"buy lowered to 2.5 → 2, no line", 2500, 3, 0, 0, 2, 0, 500, {}},
        {"buy 5 at 3500: 4, then 3 by the money", 3500, 5, 0, 0, 3, 0, 500, {"Stahl-Kauf: 3"}},
        {"buy that fits is paid again", 9000, 3, 0, 0, 3, 0, 6000, {}},
        {"sell lowered to the stock", 1000, 0, 10, 4, 0, 4, 1000, {}},
        {"debt: no negative buy order", -5000, 3, 0, 0, 0, 0, -5000, {}},
    };
    for (const Fall& f : fälle) {
        Spielzustand s = Neuspiel();
        s.Geld = f.geld;
        s.FKauf[Fertigware::Stahl] = f.kauf;
        s.FVerkauf[Fertigware::Stahl] = f.verkauf;
        s.Lagerbestand[Ware::Stahl] = f.lager;
        Meldungen m;
        MarktaufträgeNeuBuchen(s, m);
        EXPECT_EQ(s.FKauf[Fertigware::Stahl], f.kaufDanach) << f.name;
        EXPECT_EQ(s.FVerkauf[Fertigware::Stahl], f.verkaufDanach) << f.name;
        EXPECT_EQ(s.Geld, f.geldDanach) << f.name;
        EXPECT_EQ(s.Lagerbestand[Ware::Stahl], f.lager - f.verkaufDanach) << f.name;
        EXPECT_EQ(m.Alle(), f.zeilen) << f.name;
    }
}

TEST_F(Markt, NeubuchungMisstDenFrachtraumAnDenReglern) {
    // Every slider stands at its order before the first handler runs, so an order above the room
    // that is left is cut where the handler meets it first: the Bekleidung, not the Fisch.
    s.Geld = 100000;
    s.FKauf[Fertigware::Bekleidung] = 10;
    s.NKauf[Rohware::Fisch] = 10;
    MarktaufträgeNeuBuchen(s, m);
    EXPECT_EQ(s.FKauf[Fertigware::Bekleidung], 6);
    EXPECT_EQ(s.NKauf[Rohware::Fisch], 10);
    EXPECT_EQ(s.Geld, 100000 - 6000 - 5000);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"Bekleidungs-Kauf: 6"});
}

TEST_F(Markt, BeschädigterPreisTeiltNichtDurchNull) {
    s.FPreis[Fertigware::Stahl] = 0;
    s.FKauf[Fertigware::Stahl] = 3;
    Warenmarkt w(s, m, false);
    EXPECT_FALSE(w.Regler(Stahl).Aktiv);
    MarktaufträgeNeuBuchen(s, m);
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 0);
}
