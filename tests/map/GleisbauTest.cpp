// Build orders: what a piece costs and announces, the undo slots, the undo and the money check.

#include "Kartenhilfe.h"

#include "map/Gleisbau.h"
#include "services/Meldungen.h"

#include <gtest/gtest.h>

namespace {

using namespace Feldart;
using Zeilen = std::vector<std::string>;

class Bauauftrag : public ::testing::Test {
protected:
    void SetUp() override { bau.WerkzeugWählen(0); } // tool oben
    // P (10, 10) holds Gleis (rechts); the order lays three pieces of different kinds.
    void DreiStücke() {
        s.Kartenfelder[10][10] = Eigen(Land, 5);
        ASSERT_FALSE(bau.Bauauftrag(s, ListLauf, 10, 10));
        ASSERT_EQ(ListLauf.Anzahl(), 3u);
        ListLauf.Leeren();
    }

    Spielzustand s = Karte(20, 20);
    Meldungen ListLauf;
    Gleisbau bau;
};

} // namespace

TEST_F(Bauauftrag, JedesStückKostet1000UndFülltSeinenSlot) {
    bau.KachelVon = [](int32_t x, int32_t y) { return static_cast<int16_t>(15 * (y - 1) + x - 1); };
    s.Kartenfelder[10][9] = Eigen(Hauptstadt);
    EXPECT_FALSE(bau.Bauauftrag(s, ListLauf, 10, 10));
    EXPECT_EQ(s.Kartenfelder[10][10], 11201) << "Land with Gleis (oben)";
    EXPECT_EQ(s.Kartenfelder[10][9], Eigen(Hauptstadt, 3));
    EXPECT_EQ(s.Geld, 198000);
    EXPECT_EQ(bau.Kosten(), 2000);
    EXPECT_TRUE(bau.RückgängigMöglich());
    EXPECT_EQ(bau.Slot(1), (Bauschritt{144, 10201, 10, 10}));
    EXPECT_EQ(bau.Slot(2), (Bauschritt{129, Eigen(Hauptstadt), 10, 9}));
    for (int slot = 3; slot <= 8; ++slot) EXPECT_FALSE(bau.Slot(slot).Belegt());
}

TEST_F(Bauauftrag, RücknahmeStelltHerZahltZurückUndMeldetInSlotfolge) {
    DreiStücke();
    bau.Rückgängig(s, ListLauf);
    EXPECT_EQ(ListLauf.Alle(), (Zeilen{"Gleis (oben) von Feld (10, 10) wieder gelöscht",
                                       "Gleis (unten) von Feld (10, 9) wieder gelöscht",
                                       "Kurve (unten-links) von Feld (11, 9) wieder gelöscht"}));
    EXPECT_EQ(s.Geld, 200000);
    EXPECT_EQ(s.Kartenfelder[10][10], Eigen(Land, 5));
    EXPECT_EQ(s.Kartenfelder[10][9], Eigen(Land));
    EXPECT_EQ(s.Kartenfelder[11][9], Eigen(Land));
    EXPECT_EQ(bau.Kosten(), 0);
    EXPECT_FALSE(bau.RückgängigMöglich());

    // An order can be taken back once: the second undo finds the slots empty.
    ListLauf.Leeren();
    bau.Rückgängig(s, ListLauf);
    EXPECT_TRUE(ListLauf.Leer());
    EXPECT_EQ(s.Geld, 200000);
}

TEST_F(Bauauftrag, EinVerweigertesStückWirdGemeldetAberNichtBezahlt) {
    // P holds Gleis (oben) already: its setter refuses it, the field above gets Gleis (unten).
    s.Kartenfelder[10][10] = Eigen(Land, 2);
    s.Kartenfelder[11][10] = Eigen(Land, 2);
    bau.Bauauftrag(s, ListLauf, 10, 10);
    EXPECT_EQ(ListLauf.Alle(), Zeilen{"Gleis (unten) auf Feld (10, 9) gesetzt"});
    EXPECT_EQ(bau.Slot(1), (Bauschritt{0, Eigen(Land, 2), 10, 10})) << "the refused piece keeps its record";
    EXPECT_EQ(s.Geld, 199000);

    ListLauf.Leeren();
    bau.Rückgängig(s, ListLauf);
    EXPECT_EQ(ListLauf.Alle(), (Zeilen{"Gleis (oben) von Feld (10, 10) wieder gelöscht",
                                       "Gleis (unten) von Feld (10, 9) wieder gelöscht"}));
    EXPECT_EQ(s.Geld, 200000) << "only the piece that was laid is paid back";
    EXPECT_EQ(s.Kartenfelder[10][10], Eigen(Land, 2));
}

TEST_F(Bauauftrag, OhneWerkzeugMachtDerKlickNurDieLetzteOrderEndgültig) {
    DreiStücke();
    bau.WerkzeugWählen(-1);
    const Spielzustand vorher = s;
    EXPECT_FALSE(bau.Bauauftrag(s, ListLauf, 5, 5));
    EXPECT_TRUE(s == vorher);
    EXPECT_TRUE(ListLauf.Leer());
    EXPECT_EQ(bau.Kosten(), 0);
    EXPECT_FALSE(bau.RückgängigMöglich());
    for (int slot = 1; slot <= 8; ++slot) EXPECT_FALSE(bau.Slot(slot).Belegt());
}

TEST_F(Bauauftrag, EinKlickJenseitsDerKarteLässtAllesStehen) {
    DreiStücke();
    EXPECT_FALSE(bau.Bauauftrag(s, ListLauf, 21, 10));
    EXPECT_FALSE(bau.Bauauftrag(s, ListLauf, 10, 21));
    EXPECT_TRUE(bau.RückgängigMöglich()) << "the last order can still be taken back";
    EXPECT_EQ(bau.Kosten(), 3000);
}

TEST_F(Bauauftrag, GeldGenauNullBleibtUnterNullNimmtDieOrderZurück) {
    s.Kartenfelder[10][9] = Eigen(Hauptstadt);
    s.Geld = 2000;
    EXPECT_FALSE(bau.Bauauftrag(s, ListLauf, 10, 10));
    EXPECT_EQ(s.Geld, 0);
    EXPECT_EQ(s.Kartenfelder[10][10], 11201);

    Spielzustand knapp = Karte(20, 20);
    knapp.Kartenfelder[10][9] = Eigen(Hauptstadt);
    knapp.Geld = 1000;
    ListLauf.Leeren();
    EXPECT_TRUE(bau.Bauauftrag(knapp, ListLauf, 10, 10)) << "the player is told";
    EXPECT_EQ(knapp.Geld, 1000);
    EXPECT_EQ(knapp.Kartenfelder[10][10], Eigen(Land));
    EXPECT_EQ(knapp.Kartenfelder[10][9], Eigen(Hauptstadt));
    EXPECT_EQ(ListLauf.Alle(),
              (Zeilen{"Gleis (unten) auf Feld (10, 9) gesetzt", "Gleis (oben) auf Feld (10, 10) gesetzt",
                      "Gleis (oben) von Feld (10, 10) wieder gelöscht",
                      "Gleis (unten) von Feld (10, 9) wieder gelöscht"}));
    EXPECT_EQ(bau.Kosten(), 0);
    EXPECT_FALSE(bau.RückgängigMöglich());
}

TEST_F(Bauauftrag, RücknahmeLässtEinFeldDasDenBesitzerGewechseltHat) {
    s.Kartenfelder[10][10] = Feindlich(1);
    s.Kartenfelder[10][9] = Eigen(Land, 5);
    bau.Bauauftrag(s, ListLauf, 10, 10);
    ASSERT_EQ(s.Geld, 198000);
    // The enemy leaves the game while the window stays open; its land passes to the player.
    s.Kartenfelder[10][10] = Eigen(Land);
    ListLauf.Leeren();
    bau.Rückgängig(s, ListLauf);
    EXPECT_EQ(s.Kartenfelder[10][10], Eigen(Land)) << "never handed back to the beaten enemy";
    EXPECT_EQ(s.Geld, 200000);
    EXPECT_EQ(ListLauf.Alle(), (Zeilen{"Gleis (unten) von Feld (10, 9) wieder gelöscht",
                                       "Kurve (oben-links) von Feld (11, 10) wieder gelöscht"}));
}
