// The technologies window: the rows its start-up shows, a purchase and a refusal through the main
// window's button, a button left open over a load, and the main window's closing.

#include "Abteilungsfenster.h"

#include "forms/Konventionen.h"
#include "services/Meldungen.h"
#include "trade/frmTransportwesen.h"
#include "workforce/frmTechnologien.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

class Technologietest : public Abteilungsfenstertest {
protected:
    static std::vector<bool> Sichtbar(const frmTechnologien* f) {
        std::vector<bool> v;
        for (const QWidget* k : f->cmdTech) v.push_back(k->isVisibleTo(f));
        return v;
    }
};

TEST_F(Technologietest, RowsShowFromTheirTurnWhenTheWindowOpens) {
    struct Fall {
        int32_t runde;
        std::vector<bool> sichtbar;
    };
    for (const Fall& f :
         {Fall{4, {0, 0, 0, 0, 0, 0}}, Fall{5, {1, 0, 0, 0, 0, 0}}, Fall{32, {1, 1, 1, 1, 1, 1}}}) {
        spiel().Runde = f.runde;
        frmTechnologien* t = forms::Show<frmTechnologien>();
        EXPECT_EQ(Sichtbar(t), f.sichtbar) << f.runde;
        EXPECT_EQ(t->lblV[0]->isVisibleTo(t), f.sichtbar[0]);
        t->cmdOK->click();
    }
}

TEST_F(Technologietest, BuyingFromTheMainWindowPaysMarksAndClosesTheTransportWindow) {
    Spielzustand& s = spiel();
    s.Runde = 5;
    frmHaupt* h = Hauptfenster();
    ASSERT_NE(forms::Show<frmTransportwesen>(), nullptr);
    h->cmdTechnologien_Click();
    frmTechnologien* t = forms::IfLoaded<frmTechnologien>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(s.AbteilungBesucht[Abteilung::Technologien], 1);
    EXPECT_EQ(Text(t->lblTech[0]) + " " + t->cmdTech[0]->text() + " " + Text(t->lblR[0]),
              "Sämachine 10000 5");

    QTest::mouseClick(t->cmdTech[0], Qt::LeftButton);
    EXPECT_EQ(t->cmdTech[0]->text(), "Gekauft: Runde 5");
    EXPECT_FALSE(t->cmdTech[0]->isEnabled());
    EXPECT_EQ(h->Steuerelemente().lblG->text(), "190000");
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Technologie \"Sähmaschine\" erworben"});
    EXPECT_EQ(forms::IfLoaded<frmTransportwesen>(), nullptr)
        << "its maxima were worked out from the old level";

    // Opened anew, the purchase shows and the others keep their prices.
    t->cmdOK->click();
    s.Runde = 14;
    h->cmdTechnologien_Click();
    t = forms::IfLoaded<frmTechnologien>();
    EXPECT_EQ(t->cmdTech[0]->text(), "Gekauft: Runde 5");
    EXPECT_EQ(t->cmdTech[1]->text(), "15000");
    EXPECT_TRUE(t->cmdTech[1]->isEnabled());

    // The main window's closing closes it.
    laufzeit().Rückkehrstatus = 1;
    forms::Unload(*h);
    EXPECT_EQ(forms::IfLoaded<frmTechnologien>(), nullptr);
}

TEST_F(Technologietest, TooLittleMoneyOpensTheTopicAndChangesNothing) {
    Spielzustand& s = spiel();
    s.Runde = 40;
    s.Geld = 39999;
    frmTechnologien* t = forms::Show<frmTechnologien>();
    const Spielzustand vorher = s;
    QTest::mouseClick(t->cmdTech[5], Qt::LeftButton);
    EXPECT_EQ(s, vorher);
    EXPECT_EQ(t->cmdTech[5]->text(), "40000");
    EXPECT_EQ(skript().Hilfethemen(), std::vector<std::string>{"Nicht genügend Geld (Technologien)"});
    EXPECT_FALSE(forms::SanduhrAktiv());
}

TEST_F(Technologietest, AWindowLeftOpenOverALoadChargesNothingTwice) {
    Spielzustand& s = spiel();
    s.Runde = 30;
    frmTechnologien* t = forms::Show<frmTechnologien>();
    // The loaded game bought the Sämachine in turn 9 and is back in turn 3.
    s.Kaufrunde[Technologie::Sähmaschine] = 9;
    s.Runde = 3;
    const Spielzustand vorher = s;
    QTest::mouseClick(t->cmdTech[0], Qt::LeftButton);
    QTest::mouseClick(t->cmdTech[1], Qt::LeftButton);
    EXPECT_EQ(s, vorher);
    EXPECT_EQ(t->cmdTech[0]->text(), "Gekauft: Runde 9");
    EXPECT_FALSE(t->cmdTech[0]->isEnabled());
    EXPECT_FALSE(t->cmdTech[1]->isVisibleTo(t));
    EXPECT_TRUE(meldungen().Leer());
}

} // namespace
