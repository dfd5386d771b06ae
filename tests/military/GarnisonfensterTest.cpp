// The garrison window: its start-up from the game state, the panel, recruiting and order keeping
// through its sliders, and what reopening it does.

#include "Kriegsfenster.h"

#include "forms/Register.h"
#include "military/frmGarnison.h"

#include <QTest>

namespace {

using A = Ausbildungsstufe;
using E = Einheitentyp;

class Garnisonfenstertest : public Kriegsfenstertest {
protected:
    static frmGarnison* Öffnen() { return forms::Show<frmGarnison>(); }
};

// Which of Line1..Line5 and Line7 show.
std::vector<bool> Linien(const frmGarnison& f) {
    std::vector<bool> v;
    for (QWidget* l : {f.Line1, f.Line2, f.Line3, f.Line4, f.Line5, f.Line7}) v.push_back(!l->isHidden());
    return v;
}

} // namespace

TEST_F(Garnisonfenstertest, ANewGameOpensOnTheFirstTabWithTheOrdersAndAssignmentsOfTheState) {
    frmGarnison* f = Öffnen();
    EXPECT_EQ(f->Caption(), "Garnison");
    EXPECT_EQ(f->Tabs->currentIndex(), 0);
    EXPECT_EQ(f->Tabs->tabText(0), "Ausbilden / Bauen");
    EXPECT_EQ(f->Tabs->tabText(1), "Bereits vorhanden");
    EXPECT_EQ(Text(f->lblF), "");
    EXPECT_EQ(Text(f->lblG), "");
    EXPECT_EQ(Linien(*f), std::vector<bool>(6, false));
    for (E t : Erststufen) {
        EXPECT_EQ(f->SliderEinheit[t]->Value(), 0);
        EXPECT_EQ(Text(f->lblEinheit[t]), "0");
        EXPECT_EQ(Text(f->lblAnzahl[t]), "1");
        EXPECT_TRUE(f->cmd[t]->isEnabled());
        EXPECT_EQ(f->Slider[t]->Max(), 1);
    }
    EXPECT_EQ(f->Slider[E::Plänkler]->Value(), 1);
    EXPECT_EQ(f->Slider[E::Pioniere]->Value(), 1);
    EXPECT_EQ(Text(f->lbl[E::Pioniere]), "1");
    EXPECT_EQ(Text(f->lblEb), "2"); // 19 heads
    EXPECT_EQ(Text(f->lblEv), "2");
    EXPECT_EQ(Text(f->lblNn), "0");
    EXPECT_FALSE(Dunkelrot(f->lblNn));
    EXPECT_TRUE(meldungen().Leer());
}

TEST_F(Garnisonfenstertest, EachUnitButtonShowsItsFiguresTheCostTheOrderTakesAndItsUpkeep) {
    // Feuerkraft, Bewegung, Reichweite, unskilled, Facharbeiter, Meister, Waffen, Pferde, Geld, Unterhalt.
    const std::map<E, std::vector<std::string>> tafel = {
        {E::Plänkler, {"5", "6", "6", "1", "0", "0", "1", "0", "200", "25"}},
        {E::Infanterie, {"10", "4", "5", "1", "0", "0", "1", "0", "500", "25"}},
        {E::Grenadiere, {"12", "4", "5", "0", "0", "1", "2", "0", "5000", "75"}}, // a Meister, as charged
        {E::Pioniere, {"1 / 30", "4", "5", "0", "0", "1", "1", "0", "1000", "50"}},
        {E::Husaren, {"7", "11", "3", "0", "1", "0", "1", "1", "100", "75"}},
        {E::Kürassiere, {"15", "9", "3", "0", "1", "0", "1", "1", "500", "75"}},
        {E::LeichteArtillerie, {"10", "5", "9", "0", "1", "0", "2", "1", "1000", "75"}},
        {E::Artillerie, {"16", "3", "11", "0", "1", "0", "2", "0", "1000", "50"}},
    };
    frmGarnison* f = Öffnen();
    const Spielzustand vorher = spiel();
    for (const auto& [typ, werte] : tafel) {
        f->cmdEinheit[typ]->click();
        std::vector<std::string> gezeigt;
        for (QLabel* l : {f->lblF, f->lblBew, f->lblR, f->lblUA, f->lblFacharbeiter, f->lblMeister,
                          f->lblWaffen, f->lblPferde, f->lblG, f->lblU})
            gezeigt.push_back(Text(l));
        EXPECT_EQ(gezeigt, werte) << Einheitenname(typ);
    }
    EXPECT_TRUE(spiel() == vorher);
}

TEST_F(Garnisonfenstertest, RecruitingThroughTheSliderBooksTellsAndMarksWhatIsShort) {
    frmGarnison* f = Öffnen();
    forms::Auftragsregler* la = f->SliderEinheit[E::LeichteArtillerie];
    // Three Facharbeiter: 4 asked for, 3 recruited.
    la->setValue(4);
    EXPECT_EQ(la->Value(), 3);
    EXPECT_EQ(la->Tag(), 3);
    EXPECT_EQ(Text(f->lblEinheit[E::LeichteArtillerie]), "3");
    EXPECT_EQ(Linien(*f), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(Text(f->lblU), "75") << "the panel of the unit";
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Leichte Artillerie-Ausbildung: 3"});
    EXPECT_EQ(spiel().Einheitenausbildung[E::LeichteArtillerie], 3);
    EXPECT_EQ(spiel().Arbeiter[A::Facharbeiter], 0);
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 16 - 6);
    EXPECT_EQ(spiel().Lagerbestand[Ware::Waffen], 20 - 6);
    EXPECT_EQ(spiel().Lagerbestand[Ware::Pferde], 10 - 3);
    EXPECT_EQ(spiel().Geld, 200000 - 3000);
    // A unit button hides the lines again.
    f->cmdEinheit[E::Husaren]->click();
    EXPECT_EQ(Linien(*f), std::vector<bool>(6, false));
}

TEST_F(Garnisonfenstertest, EveryRecruitingRunTrimsTheAssignmentsToTheNewNeed) {
    // 16 heads need 2; a Plänkler takes an unskilled worker and leaves 15, which need 1.
    spiel().Rohstoffarbeiter.Füllen(0);
    spiel().Rohstoffarbeiter[Arbeitergruppe::LandwirteGetreideanbau] = 9;
    frmGarnison* f = Öffnen();
    ASSERT_EQ(Text(f->lblEb), "2");
    f->SliderEinheit[E::Plänkler]->setValue(1);
    EXPECT_EQ(Text(f->lblEb), "1");
    EXPECT_EQ(spiel().Ordnungseinheiten[E::Plänkler], 0) << "the Plänkler give up theirs first";
    EXPECT_EQ(spiel().Ordnungseinheiten[E::Pioniere], 1);
    EXPECT_EQ(f->Slider[E::Plänkler]->Value(), 0);
    EXPECT_EQ(Text(f->lbl[E::Plänkler]), "0");
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Plänkler-Ausbildung: 1"})
        << "the trim tells nothing";

    // A run that changes no order still trims: here the Grenadiere find no Meister, and an
    // assignment was raised behind the window's back.
    meldungen().Leeren();
    spiel().Arbeiter[A::Meister] = 0;
    spiel().Ordnungseinheiten[E::Husaren] = 1;
    f->SliderEinheit[E::Grenadiere]->setValue(1);
    EXPECT_EQ(f->SliderEinheit[E::Grenadiere]->Value(), 0);
    EXPECT_TRUE(meldungen().Leer());
    EXPECT_EQ(spiel().Ordnungseinheiten[E::Pioniere], 0);
    EXPECT_EQ(spiel().Ordnungseinheiten[E::Husaren], 1);
}

TEST_F(Garnisonfenstertest, OpeningAgainInTheTurnShowsTheOrdersAndChargesNothing) {
    spiel().Arbeiter[A::UngelernteArbeiter] = 5;
    frmGarnison* f = Öffnen();
    f->SliderEinheit[E::Plänkler]->setValue(2);
    f->cmdOK->click();
    ASSERT_EQ(forms::IfLoaded<frmGarnison>(), nullptr);
    const Spielzustand nachOrder = spiel();

    f = Öffnen();
    EXPECT_TRUE(spiel() == nachOrder);
    EXPECT_EQ(f->SliderEinheit[E::Plänkler]->Value(), 2);
    EXPECT_EQ(f->SliderEinheit[E::Plänkler]->Tag(), 2);
    EXPECT_EQ(Text(f->lblEinheit[E::Plänkler]), "2");
    // Only the difference is booked.
    f->SliderEinheit[E::Plänkler]->setValue(3);
    EXPECT_EQ(spiel().Geld, nachOrder.Geld - 200);
    EXPECT_EQ(spiel().Arbeiter[A::UngelernteArbeiter], nachOrder.Arbeiter[A::UngelernteArbeiter] - 1);
}

TEST_F(Garnisonfenstertest, OrderKeepingSlidersAreCappedAtTheNeed) {
    Spielzustand& s = spiel();
    s.Arbeiter.Füllen(0);
    s.Rohstoffarbeiter.Füllen(0);
    s.Arbeiter[A::UngelernteArbeiter] = 80; // need 10
    s.Einheiten[E::Husaren] = 9;
    s.Ordnungseinheiten.Füllen(0);
    s.Ordnungseinheiten[E::Infanterie] = 1;
    s.Einheiten[E::Kürassiere] = 5;
    s.Ordnungseinheiten[E::Kürassiere] = 5;
    frmGarnison* f = Öffnen();
    EXPECT_EQ(Text(f->lblNn), "4");
    EXPECT_TRUE(Dunkelrot(f->lblNn));

    f->Slider[E::Husaren]->setValue(8);
    EXPECT_EQ(f->Slider[E::Husaren]->Value(), 4);
    EXPECT_EQ(Text(f->lbl[E::Husaren]), "4");
    EXPECT_EQ(Text(f->lblEv), "10");
    EXPECT_EQ(Text(f->lblNn), "0");
    EXPECT_FALSE(Dunkelrot(f->lblNn));
    f->Slider[E::Husaren]->setValue(3);
    EXPECT_EQ(Text(f->lblNn), "1");
    EXPECT_TRUE(Dunkelrot(f->lblNn));
    EXPECT_EQ(
        meldungen().Alle(),
        (std::vector<std::string>{
            "Es werden genügend Militär-Einheiten für die Aufrechterhaltung der Ordnung im Landesinneren "
            "verwendet",
            "Es ist noch 1 Militär -Einheit für die Aufrechterhaltung der Ordnung im Landesinneren nötig"}));
    EXPECT_EQ(s.Ordnungseinheiten[E::Husaren], 3);
}

TEST_F(Garnisonfenstertest, DamagedCountsGiveASliderAndNoFailedStartUp) {
    Spielzustand& s = spiel();
    s.Einheiten[E::Husaren] = -3;
    s.Einheiten[E::Kürassiere] = 2;
    s.Ordnungseinheiten[E::Kürassiere] = 5; // more than owned
    s.Einheiten[E::Artillerie] = 0;
    s.Ordnungseinheiten[E::Artillerie] = 0;
    frmGarnison* f = Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Slider[E::Husaren]->Max(), 0);
    EXPECT_EQ(f->Slider[E::Kürassiere]->Max(), 2);
    EXPECT_FALSE(f->Slider[E::Artillerie]->isEnabled());
    EXPECT_FALSE(f->cmd[E::Artillerie]->isEnabled());
    EXPECT_EQ(Text(f->lblAnzahl[E::Artillerie]), "0");
}

TEST_F(Garnisonfenstertest, KeysAndTheDisbandingCode) {
    frmGarnison* f = Öffnen();
    f->cmd[E::Husaren]->click();
    EXPECT_EQ(laufzeit().Auflösungskennung, "G12");
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Garnison"}));
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
        f = Öffnen();
        QTest::keyClick(f, taste);
        EXPECT_EQ(forms::IfLoaded<frmGarnison>(), nullptr);
    }
}
