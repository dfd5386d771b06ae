// The shipyard window: its start-up from the game state, the Klipper rows, the panel, ship orders
// and escorts through its sliders.

#include "Kriegsfenster.h"

#include "forms/Register.h"
#include "military/Schiffsbau.h"
#include "military/frmSchiffswerft.h"

#include <QTest>

namespace {

using S = Schiffstyp;

class Schiffswerftfenstertest : public Kriegsfenstertest {
protected:
    static frmSchiffswerft* Öffnen() { return forms::Show<frmSchiffswerft>(); }
};

std::vector<QWidget*> Klipperzeilen(const frmSchiffswerft& f) {
    return {f.cmdSchiff[S::Klipper],
            f.SliderSchiff[S::Klipper],
            f.lblSchiff[S::Klipper],
            f.cmd[S::Klipper],
            f.Label4,
            f.lblAnzahl[S::Klipper]};
}

} // namespace

TEST_F(Schiffswerftfenstertest, ANewGameShowsItsFleetItsEscortsAndNoKlipper) {
    frmSchiffswerft* f = Öffnen();
    EXPECT_EQ(f->Caption(), "Schiffswerft");
    EXPECT_EQ(f->Tabs->currentIndex(), 0);
    EXPECT_EQ(f->Tabs->tabText(0), "Bauen");
    EXPECT_EQ(f->cmdSchiff[S::GroßeHandelsschiffe]->text(), "Großes Handelsschiffe");
    EXPECT_EQ(f->cmdSchiff[S::Fregatten]->text(), "Fregatte");
    for (QWidget* w : Klipperzeilen(*f)) EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(Text(f->lblAnzahl[S::Handelsschiffe]), "2");
    EXPECT_EQ(Text(f->lblAnzahl[S::GroßeHandelsschiffe]), "3");
    EXPECT_EQ(Text(f->lblAnzahl[S::Fregatten]), "1");
    EXPECT_EQ(Text(f->lblHK), "16");
    EXPECT_EQ(Text(f->lblSb), "2");
    EXPECT_EQ(Text(f->lblSv), "2");
    EXPECT_EQ(Text(f->lblNn), "0");
    EXPECT_FALSE(Dunkelrot(f->lblNn));
    EXPECT_EQ(f->Slider[0]->Value(), 1);
    EXPECT_EQ(f->Slider[1]->Max(), 1);
    EXPECT_EQ(Text(f->lbl[1]), "1");
    EXPECT_EQ(Text(f->lblFe), "");
    for (const Schiffsart& a : Schiffsarten) EXPECT_EQ(f->SliderSchiff[a.typ]->Value(), 0);
}

TEST_F(Schiffswerftfenstertest, TenFregattenEndAtSixForWantOfBauholz) {
    frmSchiffswerft* f = Öffnen();
    f->SliderSchiff[S::Fregatten]->setValue(10);
    EXPECT_EQ(f->SliderSchiff[S::Fregatten]->Value(), 6);
    EXPECT_EQ(f->SliderSchiff[S::Fregatten]->Tag(), 6);
    EXPECT_EQ(Text(f->lblSchiff[S::Fregatten]), "6");
    EXPECT_TRUE(f->Line1->isHidden());
    EXPECT_FALSE(f->Line2->isHidden());
    EXPECT_TRUE(f->Line3->isHidden());
    EXPECT_EQ(Text(f->lblI), "100") << "the panel of the ship";
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Fregatten-Produktion: 6"});
    EXPECT_EQ(spiel().Lagerbestand[Ware::Bauholz], 0);
    EXPECT_EQ(spiel().Geld, 200000) << "no money";
    // The panel button hides the line; reopening charges nothing.
    f->cmdSchiff[S::GroßeHandelsschiffe]->click();
    EXPECT_TRUE(f->Line2->isHidden());
    const std::vector<std::string> panel = {
        Text(f->lblFe), Text(f->lblRe),    Text(f->lblP),       Text(f->lblRu),     Text(f->lblG),
        Text(f->lblFr), Text(f->lblStoff), Text(f->lblBauholz), Text(f->lblWaffen), Text(f->lblI)};
    EXPECT_EQ(panel, (std::vector<std::string>{"0", "0", "5", "40", "0", "4", "3", "7", "0", "0"}));
    f->cmdOK->click();
    const Spielzustand vorher = spiel();
    f = Öffnen();
    EXPECT_TRUE(spiel() == vorher);
    EXPECT_EQ(f->SliderSchiff[S::Fregatten]->Value(), 6);
    EXPECT_EQ(f->SliderSchiff[S::Fregatten]->Tag(), 6);
}

TEST_F(Schiffswerftfenstertest, TheKlipperRowsShowOnceTheTechnologyIsBought) {
    spiel().KlipperErlaubt = 1;
    frmSchiffswerft* f = Öffnen();
    for (QWidget* w : Klipperzeilen(*f)) EXPECT_FALSE(w->isHidden());
    EXPECT_FALSE(f->cmd[S::Klipper]->isEnabled()) << "no Klipper yet";
    EXPECT_EQ(Text(f->lblAnzahl[S::Klipper]), "0");
}

TEST_F(Schiffswerftfenstertest, AWarshipTypeWithoutShipsCannotEscortNorBeDisbanded) {
    spiel().Schiffe[S::Fregatten] = 0;
    spiel().Geleitschiffe[Kriegsschiffstyp::Fregatten] = 0;
    frmSchiffswerft* f = Öffnen();
    EXPECT_FALSE(f->Slider[0]->isEnabled());
    EXPECT_EQ(f->Slider[0]->Max(), 0);
    EXPECT_FALSE(f->cmd[S::Fregatten]->isEnabled());
    EXPECT_TRUE(f->Slider[1]->isEnabled());
    EXPECT_TRUE(f->cmd[S::Linienschiffe]->isEnabled());
    EXPECT_TRUE(f->cmd[S::Handelsschiffe]->isEnabled());
}

TEST_F(Schiffswerftfenstertest, OpeningTrimsTheEscortsAndTheSlidersAreCappedAtTheNeed) {
    Spielzustand& s = spiel();
    s.Schiffe[S::Handelsschiffe] = 8;
    s.Schiffe[S::GroßeHandelsschiffe] = 0; // need 4
    s.Schiffe[S::Fregatten] = 6;
    s.Schiffe[S::Linienschiffe] = 3;
    s.Geleitschiffe[Kriegsschiffstyp::Fregatten] = 2;
    s.Geleitschiffe[Kriegsschiffstyp::Linienschiffe] = 3;
    frmSchiffswerft* f = Öffnen();
    EXPECT_EQ(s.Geleitschiffe[Kriegsschiffstyp::Fregatten], 1) << "the Fregatten first";
    EXPECT_EQ(f->Slider[0]->Value(), 1);
    EXPECT_TRUE(meldungen().Leer());

    f->Slider[1]->setValue(1);
    EXPECT_EQ(Text(f->lblNn), "2");
    EXPECT_TRUE(Dunkelrot(f->lblNn));
    f->Slider[0]->setValue(5);
    EXPECT_EQ(f->Slider[0]->Value(), 3);
    EXPECT_EQ(Text(f->lbl[0]), "3");
    EXPECT_EQ(Text(f->lblSv), "4");
    EXPECT_FALSE(Dunkelrot(f->lblNn));
    EXPECT_EQ(meldungen().Alle(),
              (std::vector<std::string>{
                  "Es sind noch 2 Kriegsschiffe zur Verteidigung der Handelschiffe nötig",
                  "Es werden genügend Kriegsschiffe zur Verteidigung der Handelschiffe verwendet"}));
}

TEST_F(Schiffswerftfenstertest, KeysAndTheDisbandingCode) {
    frmSchiffswerft* f = Öffnen();
    f->cmd[S::Fregatten]->click();
    EXPECT_EQ(laufzeit().Auflösungskennung, "S5");
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Schiffswerft"}));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmSchiffswerft>(), nullptr);
}
