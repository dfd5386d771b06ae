// The garrison and the shipyard among the other windows: opened by the industry window, reopened
// by the disbanding dialog, closed by attacks and the turn end, and what the turn end makes of their
// orders and assignments.

#include "Abteilungsfenster.h"
#include "Spielaufbau.h"

#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "military/frmGarnison.h"
#include "military/frmSchiffswerft.h"
#include "platform/Zufall.h"
#include "workforce/frmEa.h"

#include <QTabBar>
#include <QTest>

namespace {

using E = Einheitentyp;
using S = Schiffstyp;

// The departments connected as the program connects them; a new game on the small test map with
// every enemy, so that the attack buttons fight.
class Militärabteilungstest : public Abteilungsfenstertest {
protected:
    void SetUp() override {
        Abteilungsfenstertest::SetUp();
        spiel() = NeuesTestspiel();
        laufzeit().Warenbilder = 1;
        laufzeit().Rückkehrstatus = 2; // as after a new game
        plattform::ZufallSetzen(&zufall);
    }
    void TearDown() override {
        Abteilungsfenstertest::TearDown();
        plattform::ZufallSetzen(nullptr);
    }

    // The main window, then the industry window from it, then the building from the industry window.
    template <class F> F* ÜberDieIndustrieÖffnen(Gebäude g) {
        haupt = forms::Show<frmHaupt>();
        haupt->cmdIndustrie_Click();
        frmIndustrie* industrie = forms::IfLoaded<frmIndustrie>();
        EXPECT_NE(industrie, nullptr);
        QTest::mouseClick(industrie->cmdGebäude[Nr(g)], Qt::LeftButton);
        return forms::IfLoaded<F>();
    }

    // The dialog's answer when it opens: the number to disband, then "Auflösen".
    static void Auflösen(int n) {
        skript().ModalSkripte.push_back([n](forms::Form& f) {
            auto& ea = dynamic_cast<frmEa&>(f);
            ea.SliderAE->setValue(n);
            QTest::mouseClick(ea.cmdAuflösen, Qt::LeftButton);
        });
    }

    frmHaupt* haupt = nullptr;
    plattform::Uhrzufall zufall{5};
};

} // namespace

TEST_F(Militärabteilungstest, TheIndustryWindowOpensBothBesideTheMainWindowAndTheyShowItAgainWhenClosed) {
    frmGarnison* g = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(spiel().GebäudeBesucht[Gebäude::Garnison], 1);
    EXPECT_FALSE(forms::SanduhrAktiv());
    EXPECT_EQ(g->LeftTwips(), haupt->Left() + 660);
    EXPECT_EQ(g->TopTwips(), haupt->Top() + 825);
    // The info clicks write the main window's info line.
    QTest::mouseClick(g->pic5, Qt::LeftButton);
    EXPECT_EQ(haupt->Steuerelemente().lblInfo->text(), "Pferd");

    frmSchiffswerft* w = ÜberDieIndustrieÖffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(spiel().GebäudeBesucht[Gebäude::Schiffswerft], 1);
    QTest::mouseClick(w->pic3, Qt::LeftButton);
    EXPECT_EQ(haupt->Steuerelemente().lblInfo->text(), "Waffe");

    forms::Unload<frmIndustrie>();
    g = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    forms::Hide<frmIndustrie>();
    QTest::mouseClick(g->cmdOK, Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmGarnison>(), nullptr);
    ASSERT_NE(forms::IfLoaded<frmIndustrie>(), nullptr);
    EXPECT_TRUE(forms::IfLoaded<frmIndustrie>()->isVisible());
}

TEST_F(Militärabteilungstest, RecruitingRefreshesTheMoneyAndTheIndustryLabels) {
    frmGarnison* g = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    g->SliderEinheit[E::Grenadiere]->setValue(1);
    const frmIndustrie* industrie = forms::IfLoaded<frmIndustrie>();
    EXPECT_EQ(industrie->lblVA->text(), "12");
    EXPECT_EQ(industrie->lblM->text(), "1");
    EXPECT_EQ(haupt->Steuerelemente().lblG->text(), "195000");
    EXPECT_EQ(haupt->Steuerelemente().lblWare(Ware::Waffen)->text(), "18");
}

TEST_F(Militärabteilungstest, DisbandingReopensTheGarrisonOnItsSecondTabWithTheNewCounts) {
    spiel().Einheiten[E::Plänkler] = 3;
    frmGarnison* alt = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    Auflösen(2);
    QTest::mouseClick(alt->cmd[E::Plänkler], Qt::LeftButton);

    frmGarnison* neu = forms::IfLoaded<frmGarnison>();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu->Tabs->currentIndex(), 1);
    EXPECT_EQ(neu->lblAnzahl[E::Plänkler]->text(), "1");
    EXPECT_EQ(neu->Slider[E::Plänkler]->Max(), 1);
    EXPECT_EQ(spiel().Ordnungseinheiten[E::Plänkler], 0); // 1 assigned, 2 disbanded
    EXPECT_EQ(neu->lblEv->text(), "1");
    EXPECT_EQ(laufzeit().IndustrieTag, 0);
    EXPECT_EQ(forms::IfLoaded<frmEa>(), nullptr);
    // Opened again from the industry window it shows the first tab.
    QTest::mouseClick(neu->cmdOK, Qt::LeftButton);
    frmGarnison* wieder = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    EXPECT_EQ(wieder->Tabs->currentIndex(), 0);
}

TEST_F(Militärabteilungstest, DisbandingReopensTheShipyardOnItsSecondTabWithTheNewCounts) {
    spiel().Schiffe[S::Fregatten] = 3;
    spiel().Geleitschiffe[Kriegsschiffstyp::Fregatten] = 1;
    frmSchiffswerft* alt = ÜberDieIndustrieÖffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    Auflösen(2);
    QTest::mouseClick(alt->cmd[S::Fregatten], Qt::LeftButton);

    frmSchiffswerft* neu = forms::IfLoaded<frmSchiffswerft>();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu->Tabs->currentIndex(), 1);
    EXPECT_EQ(neu->lblAnzahl[S::Fregatten]->text(), "1");
    EXPECT_EQ(neu->Slider[0]->Max(), 1);
    EXPECT_EQ(spiel().Geleitschiffe[Kriegsschiffstyp::Fregatten], 0);
    EXPECT_EQ(laufzeit().IndustrieTag, 0);
}

TEST_F(Militärabteilungstest, AnAttackAndTheTurnEndCloseThemAndTheNextTurnDeliversTheOrders) {
    frmGarnison* g = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    g->SliderEinheit[E::Husaren]->setValue(1);
    frmSchiffswerft* w = ÜberDieIndustrieÖffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    w->SliderSchiff[S::GroßeHandelsschiffe]->setValue(3);
    QTest::mouseClick(haupt->Steuerelemente().cmdFAM[2], Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmGarnison>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmSchiffswerft>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);

    const int32_t husaren = spiel().Einheiten[E::Husaren];
    const int32_t laderaum = spiel().Handelsschiffskapazität;
    ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    QTest::mouseClick(haupt->Steuerelemente().cmdRundebeenden, Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmGarnison>(), nullptr);
    EXPECT_EQ(spiel().Einheiten[E::Husaren], husaren + 1);
    EXPECT_EQ(spiel().Handelsschiffskapazität, laderaum + 12);

    g = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    for (E t : Erststufen) EXPECT_EQ(g->SliderEinheit[t]->Value(), 0);
    w = ÜberDieIndustrieÖffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    for (const S t : {S::Handelsschiffe, S::GroßeHandelsschiffe, S::Fregatten, S::Linienschiffe})
        EXPECT_EQ(w->SliderSchiff[t]->Value(), 0);
}

TEST_F(Militärabteilungstest, ARecruitPaysUpkeepAtItsFirstTurnEndAndABeatenFleetKeepsItsEscorts) {
    Spielzustand& s = spiel();
    s.Schiffe[S::Fregatten] = 3;
    s.Geleitschiffe[Kriegsschiffstyp::Fregatten] = 1;
    s.Schiffe[S::Linienschiffe] = 0;
    s.Geleitschiffe[Kriegsschiffstyp::Linienschiffe] = 0;
    frmSchiffswerft* w = ÜberDieIndustrieÖffnen<frmSchiffswerft>(Gebäude::Schiffswerft);
    QTest::mouseClick(w->Tabs->tabBar(), Qt::LeftButton, {}, w->Tabs->tabBar()->tabRect(1).center());
    w->Slider[0]->setValue(2);
    ASSERT_EQ(s.Geleitschiffe[Kriegsschiffstyp::Fregatten], 2);
    // One Fregatte fights three of schwarz and is lost; the two escorts stay out.
    for (auto& typ : s.Feindschiffe) typ[Feind::Schwarz] = 0;
    s.Feindschiffe[Kriegsschiffstyp::Fregatten][Feind::Schwarz] = 3;
    QTest::mouseClick(haupt->Steuerelemente().cmdFAS[1], Qt::LeftButton);
    EXPECT_EQ(s.SchiffsschlachtenVerloren, 1);
    EXPECT_EQ(s.Schiffe[S::Fregatten], 2);
    EXPECT_EQ(s.Geleitschiffe[Kriegsschiffstyp::Fregatten], 2);

    // The new game's unassigned units cost 375 a turn; a recruited Husar adds his 75 at once.
    frmGarnison* g = ÜberDieIndustrieÖffnen<frmGarnison>(Gebäude::Garnison);
    g->SliderEinheit[E::Husaren]->setValue(1);
    QTest::mouseClick(haupt->Steuerelemente().cmdRundebeenden, Qt::LeftButton);
    EXPECT_EQ(s.UnterhaltMilitär, -450);
    EXPECT_EQ(s.UnterhaltSchiffe, 0) << "the two Fregatten left are both escorts";
}
