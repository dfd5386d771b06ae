// The map window as the player uses it: its start-up from the saved settings, the keys, a build
// order with its labels and messages, the undo, the field information and the closing.

#include "Fensterhilfe.h"

#include "map/Kachelansicht.h"
#include "map/frmÜbersicht.h"

#include <QTest>

namespace {
using Zeilen = std::vector<std::string>;
}

TEST_F(Kartenfenstertest, StartetAufFeldEinsEinsMitDenGespeichertenEinstellungen) {
    Spielzustand s = Karte(30, 20);
    s.Gitternetz = 1;
    s.ScrollSchritt = 480;
    s.Geld = 12345;
    Spielen(s);
    EXPECT_TRUE(karte->CheckGN->isChecked());
    EXPECT_EQ(spiel().Gitternetz, 1);
    EXPECT_TRUE(karte->fraBilder->Gitternetz());
    EXPECT_TRUE(karte->optMittel->isChecked());
    EXPECT_EQ(karte->ansicht.LeinwandLinks(), 250) << "choosing the stored option re-lays nothing";
    EXPECT_EQ(karte->lblN->text(), "Testland");
    EXPECT_EQ(karte->lblB->text(), "30");
    EXPECT_EQ(karte->lblH->text(), "20");
    EXPECT_EQ(karte->lblAK->text(), "12345");
    EXPECT_EQ(karte->lblKdlB->text(), "0");
    EXPECT_FALSE(karte->cmdRückgängig->isEnabled());
    EXPECT_EQ(karte->cmd1Tag(), 1);

    // Scrolled elsewhere and opened again: the field (1, 1) again.
    karte->Form_KeyDown(99, 0);
    ASSERT_EQ(karte->cmd1Tag(), 16);
    forms::Unload(*karte);
    karte = forms::Show<frmKarte>();
    EXPECT_EQ(karte->cmd1Tag(), 1);
    EXPECT_EQ(karte->cmd2Tag(), 1);

    Spielzustand klein = Karte(15, 10);
    klein.ScrollSchritt = 98;
    Spielen(klein);
    for (QRadioButton* o : {karte->optSchnell, karte->optMittel, karte->optLangsam}) {
        EXPECT_FALSE(o->isEnabled());
        EXPECT_FALSE(o->isChecked());
    }
    EXPECT_FALSE(karte->CheckGN->isChecked());
}

TEST_F(Kartenfenstertest, DerZiffernblockScrolltMitUndOhneNumLock) {
    QTest::keyClick(karte, Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(karte->cmd1Tag(), 2);
    QTest::keyClick(karte, Qt::Key_Down, Qt::KeypadModifier); // keypad 2 with NumLock off
    EXPECT_EQ(karte->cmd2Tag(), 2);
    QTest::keyClick(karte, Qt::Key_Home, Qt::KeypadModifier); // keypad 7
    EXPECT_EQ(karte->cmd1Tag(), 1);
    EXPECT_EQ(karte->cmd2Tag(), 1);
}

TEST_F(Kartenfenstertest, BauauftragMeldetZeigtGeldUndLässtSichZurücknehmen) {
    spiel().Kartenfelder[5][4] = Eigen(Feldart::Hauptstadt);
    karte->picGleis_Click(0); // oben
    const int kachel = *karte->ansicht.KachelMitFeld({5, 5});
    karte->Img_Click(kachel);
    EXPECT_EQ(Meldungen(),
              (Zeilen{"Gleis (unten) auf Feld (5, 4) gesetzt", "Gleis (oben) auf Feld (5, 5) gesetzt"}));
    EXPECT_EQ(karte->lblKdlB->text(), "2000");
    EXPECT_EQ(karte->lblAK->text(), "198000");
    EXPECT_EQ(haupt->Steuerelemente().lblG->text(), "198000");
    EXPECT_TRUE(karte->cmdRückgängig->isEnabled());

    karte->Img_MouseMove(kachel);
    EXPECT_EQ(karte->lblInfo->text(), "Land");
    EXPECT_EQ(karte->lblZusatz->text(), "(Mit Gleisen!)");
    EXPECT_EQ(karte->lblX->text(), "5");
    EXPECT_EQ(karte->lblY->text(), "5");
    karte->Rand_MouseMove();
    EXPECT_EQ(karte->lblInfo->text(), "- Kein Kartenteil angewählt -");
    EXPECT_EQ(karte->lblX->text(), "-");

    meldungen().Leeren();
    karte->cmdRückgängig->click();
    EXPECT_EQ(Meldungen(), (Zeilen{"Gleis (oben) von Feld (5, 5) wieder gelöscht",
                                   "Gleis (unten) von Feld (5, 4) wieder gelöscht"}));
    EXPECT_EQ(haupt->Steuerelemente().lblG->text(), "200000");
    EXPECT_EQ(karte->lblKdlB->text(), "0");
    EXPECT_FALSE(karte->cmdRückgängig->isEnabled());
}

TEST_F(Kartenfenstertest, OhneHauptfensterBleibenDieMeldungenInDerWarteschlange) {
    spiel().Kartenfelder[5][4] = Eigen(Feldart::Hauptstadt);
    forms::AlleEntladen();
    haupt = nullptr;
    karte = forms::Show<frmKarte>();
    karte->picGleis_Click(0);
    karte->Img_Click(*karte->ansicht.KachelMitFeld({5, 5}));
    karte->cmdRückgängig->click();
    EXPECT_EQ(Meldungen(),
              (Zeilen{"Gleis (unten) auf Feld (5, 4) gesetzt", "Gleis (oben) auf Feld (5, 5) gesetzt",
                      "Gleis (oben) von Feld (5, 5) wieder gelöscht",
                      "Gleis (unten) von Feld (5, 4) wieder gelöscht"}))
        << "the next main window's ticker shows them";
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr) << "nothing brought the main window back";
}

TEST_F(Kartenfenstertest, ZuWenigGeldÖffnetDasHilfethemaUndNimmtDieOrderZurück) {
    spiel().Kartenfelder[5][4] = Eigen(Feldart::Hauptstadt);
    spiel().Geld = 1500;
    karte->picGleis_Click(0);
    karte->Img_Click(*karte->ansicht.KachelMitFeld({5, 5}));
    EXPECT_EQ(skript().Hilfethemen(), (Zeilen{"Nicht genügend Geld (Gleise)"}));
    EXPECT_EQ(spiel().Geld, 1500);
    EXPECT_EQ(haupt->Steuerelemente().lblG->text(), "1500");
    EXPECT_EQ(spiel().Kartenfelder[5][5], Eigen(Feldart::Land));
    EXPECT_EQ(Meldungen().size(), 4u) << "both the laid and the taken-back lines stay queued";
}

TEST_F(Kartenfenstertest, EinScrollschrittMachtDieOrderEndgültigDieGeschwindigkeitNicht) {
    spiel().Kartenfelder[5][4] = Eigen(Feldart::Hauptstadt);
    karte->picGleis_Click(0);
    karte->Img_Click(*karte->ansicht.KachelMitFeld({5, 5}));
    karte->Form_KeyDown(117, 0); // F6: "Mittel", laid out anew
    EXPECT_EQ(spiel().ScrollSchritt, 480);
    EXPECT_TRUE(karte->optMittel->isChecked());
    EXPECT_TRUE(karte->cmdRückgängig->isEnabled());

    karte->Form_KeyDown(102, 0);
    EXPECT_FALSE(karte->cmdRückgängig->isEnabled());
    meldungen().Leeren();
    karte->Form_KeyDown('R', forms::vbCtrlMask);
    EXPECT_TRUE(meldungen().Leer()) << "Ctrl+R finds nothing to take back";
    EXPECT_EQ(spiel().Geld, 198000);
    EXPECT_EQ(karte->lblKdlB->text(), "0");
}

TEST_F(Kartenfenstertest, TastenFürGitterHilfeHauptstadtUndSchließen) {
    karte->Form_KeyDown('N', forms::vbCtrlMask);
    EXPECT_EQ(spiel().Gitternetz, 1);
    EXPECT_TRUE(karte->CheckGN->isChecked());
    karte->Form_KeyDown('N', forms::vbCtrlMask);
    EXPECT_EQ(spiel().Gitternetz, 0);
    EXPECT_FALSE(karte->fraBilder->Gitternetz());

    karte->Form_KeyDown(forms::vbKeyF1, 0);
    EXPECT_EQ(skript().Hilfethemen(), (Zeilen{"Karte"}));

    spiel().Kartenfelder[20][15] = Eigen(Feldart::Hauptstadt, 2);
    karte->Form_KeyDown('H', forms::vbCtrlMask);
    EXPECT_EQ(karte->cmd1Tag(), 13);
    EXPECT_EQ(karte->cmd2Tag(), 11);

    spiel().Gleisfelder.Füllen(7);
    spiel().Kartenfelder[3][3] = Eigen(Feldart::Wald, 2);
    karte->Form_KeyDown(forms::vbKeyEscape, 0);
    EXPECT_EQ(forms::IfLoaded<frmKarte>(), nullptr);
    EXPECT_EQ(spiel().Gleisfelder[Abbaugebiet::Wald], 1) << "closing recounts the railed fields";
    EXPECT_EQ(spiel().Gleisfelder[Abbaugebiet::Küste], 0);
}
