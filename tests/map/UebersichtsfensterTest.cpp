// The overview from the map window: its frame follows the view, a click moves the view, closing
// only hides it; the two display modes; and the colour editor with its reset and its "OK".

#include "Fensterhilfe.h"

#include "map/Uebersicht.h"
#include "map/frmFdÜä.h"
#include "map/frmÜbersicht.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

class Uebersichtsfenster : public Kartenfenstertest {
protected:
    QRgb Punkt(int x, int y) const { return übersicht()->picÜbersicht->pixmap().toImage().pixel(x, y); }
    frmÜbersicht* übersicht() const { return forms::IfLoaded<frmÜbersicht>(); }
    static QRgb Farbe(int32_t bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
};

} // namespace

TEST_F(Uebersichtsfenster, RahmenFolgtDerAnsichtUndEinKlickVerschiebtSie) {
    spiel().Kartenfelder[1][1] = Eigen(Feldart::Wald);
    karte->Form_KeyDown('U', forms::vbCtrlMask);
    ASSERT_NE(übersicht(), nullptr);
    EXPECT_TRUE(übersicht()->isVisible());
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{0, 0}));
    EXPECT_EQ(übersicht()->Rahmen[49], (Pixel{28, 18}));
    EXPECT_EQ(Punkt(0, 0), qRgb(0, 0, 0)) << "a black frame in the terrain mode";

    karte->Form_KeyDown(102, 0);
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{2, 0}));
    EXPECT_EQ(Punkt(0, 0), Farbe(spiel().Übersichtsfarbe[FeldartIndex(Feldart::Wald)])) << "restored";

    QTest::mouseClick(übersicht()->picÜbersicht, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(karte->cmd1Tag(), 14);
    EXPECT_EQ(karte->cmd2Tag(), 11) << "limited to the map";
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{26, 20}));

    // Closed, it only hides; hidden, it is not redrawn; the map window's closing closes it.
    forms::Unload(*übersicht());
    ASSERT_NE(übersicht(), nullptr);
    EXPECT_FALSE(übersicht()->isVisible());
    karte->Form_KeyDown(103, 0);
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{26, 20}));
    forms::Unload(*karte);
    EXPECT_EQ(übersicht(), nullptr);
}

// Two pixels a field pass 16 bits here; the picture is wider than any screen and scrolls.
TEST_F(Uebersichtsfenster, AufEinerSehrBreitenKarteLiegtDerRahmenBeiDerAnsicht) {
    Spielen(Karte(20000, 10));
    karte->cmdÜbersicht_Click();
    karte->Springen(19000, 1);
    frmÜbersicht* ü = übersicht();
    EXPECT_EQ(ü->Rahmen[0], (Pixel{37998, 0}));
    EXPECT_EQ(ü->Rahmen[49], (Pixel{38026, 18}));
    EXPECT_EQ(Punkt(37998, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Punkt(38026, 18), qRgb(0, 0, 0));

    EXPECT_LE(ü->frameGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    const QRect sicht(ü->Bildbereich->horizontalScrollBar()->value(),
                      ü->Bildbereich->verticalScrollBar()->value(), ü->Bildbereich->viewport()->width(),
                      ü->Bildbereich->viewport()->height());
    EXPECT_TRUE(sicht.contains(37998, 0) && sicht.contains(38026, 18)) << sicht.x() << "+" << sicht.width();

    QTest::mouseClick(ü->picÜbersicht, Qt::LeftButton, {}, QPoint(sicht.x() + 20, 10));
    EXPECT_EQ(karte->cmd1Tag(), (sicht.x() + 20) / 2 - 6);
    EXPECT_EQ(ü->Rahmen[0].x, 2 * karte->cmd1Tag() - 2);
}

TEST_F(Uebersichtsfenster, NachDemLadenEinesSpielsSindKarteUndÜbersichtZu) {
    karte->picGleis_Click(0);
    karte->cmdÜbersicht_Click();
    forms::Unload(*übersicht()); // hidden only
    KartenfensterSchließen();
    EXPECT_EQ(forms::IfLoaded<frmKarte>(), nullptr);
    EXPECT_EQ(übersicht(), nullptr);
}

TEST_F(Uebersichtsfenster, FeindverteilungMitWeißemRahmen) {
    spiel().Kartenfelder[20][15] = Feindlich(3);
    karte->cmdÜbersicht_Click();
    übersicht()->optFeindverteilung->click();
    EXPECT_EQ(spiel().Feindverteilung, 1);
    EXPECT_EQ(Punkt(38, 28), qRgb(255, 0, 0));
    EXPECT_EQ(Punkt(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Punkt(5, 5), qRgb(192, 192, 192)) << "own land shows the ground";
    karte->Form_KeyDown(102, 0);
    EXPECT_EQ(Punkt(0, 0), qRgb(192, 192, 192)) << "a restored pixel matches the ground";
}

TEST_F(Uebersichtsfenster, AufDerKleinstenKarteKeinRahmenUndKeinKlick) {
    Spielen(Karte(15, 10));
    karte->cmdÜbersicht_Click();
    EXPECT_EQ(übersicht()->Rahmen, Rahmenpunkte{});
    QTest::mouseClick(übersicht()->picÜbersicht, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(karte->cmd1Tag(), 1);
}

TEST_F(Uebersichtsfenster, EineOffeneVorschauWirdFürDieKarteNeuGezeichnet) {
    laufzeit().Übersichtsaufruf = 0;
    forms::Show<frmÜbersicht>();
    spiel().Kartenfelder[10][10] = Feindlich(1); // the game has changed the map since
    karte->cmdÜbersicht_Click();
    EXPECT_EQ(Punkt(18, 18), qRgb(0, 0, 0));
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{0, 0}));
}

TEST_F(Uebersichtsfenster, FarbeditorArbeitetAufEinerKopie) {
    karte->cmdÜbersicht_Click();
    übersicht()->cmdFarbenändern->click();
    frmFdÜä* editor = forms::IfLoaded<frmFdÜä>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->lstFelder->count(), 42);
    EXPECT_EQ(editor->lstFelder->item(0)->text(), "Land");
    EXPECT_EQ(editor->lstFelder->item(41)->text(), "Hauptstadt");
    const Farbanteile land = FarbeZerlegen(spiel().Übersichtsfarbe[0]);
    EXPECT_EQ(editor->txtGrün->text(), QString::number(land.grün));

    editor->txtRot->setText("300");
    EXPECT_EQ(editor->txtRot->text(), "255");
    EXPECT_EQ(editor->hscAr->value(), 255);
    EXPECT_EQ(FarbeZerlegen(editor->Arbeitsfarben[0]).rot, 255);
    editor->txtBlau->setText("40.6");
    EXPECT_EQ(editor->hscAb->value(), 41);
    EXPECT_EQ(editor->txtBlau->text(), "41");
    editor->txtGrün->setText("abc");
    EXPECT_EQ(editor->hscAg->value(), 0);
    EXPECT_EQ(editor->txtGrün->text(), "0");

    const auto farben = spiel().Übersichtsfarbe;
    editor->cmdZurücksetzen->click();
    EXPECT_EQ(editor->Arbeitsfarben[0], Standardfarbe(0));
    editor->cmdAbbrechen->click();
    EXPECT_EQ(spiel().Übersichtsfarbe, farben) << "nothing reaches the game without OK";
    EXPECT_EQ(forms::IfLoaded<frmFdÜä>(), nullptr);
}

TEST_F(Uebersichtsfenster, EinAnteilNullLässtSeinFeldLeerBisSichSeinBalkenBewegt) {
    spiel().Übersichtsfarbe[0] = FarbeBilden(0, 100, 0);
    spiel().Übersichtsfarbe[1] = FarbeBilden(10, 20, 30);
    karte->cmdÜbersicht_Click();
    übersicht()->cmdFarbenändern->click();
    frmFdÜä* editor = forms::IfLoaded<frmFdÜä>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->txtRot->text(), "");
    EXPECT_EQ(editor->txtGrün->text(), "100");
    EXPECT_EQ(editor->txtBlau->text(), "");
    editor->lstFelder->setCurrentRow(1);
    EXPECT_EQ(editor->txtRot->text(), "10");
    editor->lstFelder->setCurrentRow(0);
    EXPECT_EQ(editor->txtRot->text(), "0");
    EXPECT_EQ(editor->txtBlau->text(), "0");
    EXPECT_EQ(editor->Arbeitsfarben[0], FarbeBilden(0, 100, 0)) << "switching kinds changes no colour";
}

TEST_F(Uebersichtsfenster, OkÜbernimmtDieFarbenUndLädtDieÜbersichtAufWunschNeu) {
    karte->cmdÜbersicht_Click();
    übersicht()->cmdFarbenändern->click();
    frmFdÜä* editor = forms::IfLoaded<frmFdÜä>();
    editor->txtRot->setText("1");
    editor->txtGrün->setText("2");
    editor->txtBlau->setText("3");
    skript().Antworten.push_back(plattform::Antwort::Nein);
    editor->cmdOK->click();
    EXPECT_EQ(spiel().Übersichtsfarbe[0], FarbeBilden(1, 2, 3));
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen[0].Titel, "Übersicht neu laden?");
    ASSERT_NE(übersicht(), nullptr);
    EXPECT_TRUE(übersicht()->isVisible());
    EXPECT_NE(Punkt(4, 4), qRgb(1, 2, 3)) << "No: the old picture stays";

    übersicht()->cmdFarbenändern->click();
    skript().Antworten.push_back(plattform::Antwort::Ja);
    forms::IfLoaded<frmFdÜä>()->cmdOK->click();
    ASSERT_NE(übersicht(), nullptr);
    EXPECT_TRUE(übersicht()->isVisible());
    EXPECT_EQ(Punkt(4, 4), qRgb(1, 2, 3));
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{0, 0})) << "drawn anew with its frame";
}

// Closing the map window takes the overview with it; "OK" brings both back, the frame at the new
// map window's view. From a preview nothing comes back: it has no map window.
TEST_F(Uebersichtsfenster, OkNachDemSchließenDerKarteHoltKarteUndÜbersichtZurück) {
    karte->cmdÜbersicht_Click();
    übersicht()->cmdFarbenändern->click();
    karte->Form_KeyDown(102, 0); // the closed map window's view was elsewhere
    forms::Unload(*karte);
    ASSERT_EQ(übersicht(), nullptr);
    skript().Antworten.push_back(plattform::Antwort::Ja);
    forms::IfLoaded<frmFdÜä>()->cmdOK->click();
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen[0].Titel, "Übersicht neu laden?");
    frmKarte* neu = forms::IfLoaded<frmKarte>();
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(übersicht(), nullptr);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_TRUE(übersicht()->isVisible());
    EXPECT_EQ(übersicht()->Rahmen[0], (Pixel{0, 0}));
    EXPECT_EQ(übersicht()->Rahmen[49], (Pixel{28, 18}));
    EXPECT_EQ(forms::IfLoaded<frmFdÜä>(), nullptr);

    forms::AlleEntladen();
    skript().Meldungen.clear();
    laufzeit().Übersichtsaufruf = 0;
    forms::Show<frmÜbersicht>()->cmdFarbenändern->click();
    forms::Unload(*übersicht());
    forms::IfLoaded<frmFdÜä>()->cmdOK->click();
    EXPECT_TRUE(skript().Meldungen.empty());
    EXPECT_EQ(übersicht(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmKarte>(), nullptr);
}
