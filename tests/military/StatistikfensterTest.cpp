// The statistics window: which side each option shows, the disabled options, "Ausgeschieden!", and
// that the labels change only when a side is chosen.

#include "Kriegsfenster.h"

#include "forms/Register.h"
#include "military/Landschlacht.h"
#include "military/frmStatistik.h"

#include <QTest>

namespace {

using E = Einheitentyp;

using Statistikfenstertest = Kriegsfenstertest;

std::vector<QString> Werte(const frmStatistik& f) {
    std::vector<QString> w;
    for (QLabel* l : f.lblEinheiten) w.push_back(l->text());
    for (QLabel* l : {f.lblFregatten, f.lblLinienschiffe, f.lblGM, f.lblVM, f.lblGS, f.lblVS})
        w.push_back(l->text());
    return w;
}

void Wählen(frmStatistik& f, int index) {
    QTest::mouseClick(f.optStatistiken[index], Qt::LeftButton, {}, QPoint(10, 10));
}

} // namespace

TEST_F(Statistikfenstertest, ANewGameShowsNoughtEverywhere) {
    frmStatistik* f = forms::Show<frmStatistik>();
    EXPECT_EQ(f->Caption(), "Statistik");
    EXPECT_EQ(Werte(*f), std::vector<QString>(14, "0"));
    EXPECT_TRUE(f->optStatistiken[0]->isChecked());
    EXPECT_TRUE(f->lblAusgeschieden->isHidden());
}

TEST_F(Statistikfenstertest, EachOptionShowsItsSideAndOnlyEnemiesOnTheMapCanBeChosen) {
    Spielzustand& s = spiel();
    s.FeindVorhanden.Füllen(0);
    s.FeindVorhanden[Feind::Schwarz] = 1;
    s.FeindVorhanden[Feind::Rot] = 1;
    s.Einheitenverlust[E::Grenadiere] = 4;
    s.Einheitenverlust[E::GardeInfanterie] = 50; // not listed
    s.Schiffsverlust[Kriegsschiffstyp::Linienschiffe] = 2;
    s.MilitärschlachtenGewonnen = 3;
    s.SchiffsschlachtenVerloren = 1;
    s.FeindEinheitenverlust[E::Artillerie][Feind::Rot] = 7;
    s.FeindSchiffsverlust[Kriegsschiffstyp::Fregatten][Feind::Rot] = 5;
    s.FeindSchiffsverlust[Kriegsschiffstyp::Schlachtschiffe][Feind::Rot] = 9; // not listed
    s.FeindMilitärschlachtenVerloren[Feind::Rot] = 6;
    s.FeindSchiffsschlachtenGewonnen[Feind::Rot] = 2;

    frmStatistik* f = forms::Show<frmStatistik>();
    const bool frei[] = {true, true, false, true, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f->optStatistiken[i]->isEnabled(), frei[i]) << i;
    const std::vector<QString> eigene = {"0", "0", "4", "0", "0", "0", "0",
                                         "0", "0", "2", "3", "0", "0", "1"};
    EXPECT_EQ(Werte(*f), eigene);
    Wählen(*f, 3);
    EXPECT_EQ(Werte(*f),
              (std::vector<QString>{"0", "0", "0", "0", "0", "0", "0", "7", "5", "0", "0", "6", "2", "0"}));
    EXPECT_TRUE(f->lblAusgeschieden->isHidden());
    Wählen(*f, 2); // disabled: nothing changes
    EXPECT_TRUE(f->optStatistiken[3]->isChecked());
    Wählen(*f, 0);
    EXPECT_EQ(Werte(*f), eigene);
}

TEST_F(Statistikfenstertest, AnEliminatedEnemyKeepsItsRecordWithAusgeschieden) {
    spiel().FeindAktiv[Feind::Violett] = 0;
    spiel().FeindMilitärschlachtenVerloren[Feind::Violett] = 4;
    frmStatistik* f = forms::Show<frmStatistik>();
    EXPECT_TRUE(f->optStatistiken[2]->isEnabled());
    Wählen(*f, 2);
    EXPECT_EQ(f->lblVM->text(), "4");
    EXPECT_FALSE(f->lblAusgeschieden->isHidden());
    Wählen(*f, 1);
    EXPECT_TRUE(f->lblAusgeschieden->isHidden());
    Wählen(*f, 2);
    Wählen(*f, 0);
    EXPECT_TRUE(f->lblAusgeschieden->isHidden());
}

TEST_F(Statistikfenstertest, ABattleBetweenTwoEnemiesShowsForBothOnceChosenAnew) {
    Spielzustand& s = spiel();
    for (auto& typ : s.Feindeinheiten) typ.Füllen(0);
    s.FeindstärkeMilitär = 100;
    s.Feindeinheiten[E::Plänkler][Feind::Schwarz] = 1;
    s.Feindeinheiten[E::Plänkler][Feind::Rot] = 2;
    frmStatistik* f = forms::Show<frmStatistik>();
    Wählen(*f, 1);
    EXPECT_EQ(f->lblVM->text(), "0");

    // Schwarz attacks rot and loses its Plänkler; rot's budget of one Plänkler costs it one.
    plattform::ZufallSkript z{(0 + 0.5) / 24, (3 + 0.5) / 24};
    Meldungen ListLauf;
    ASSERT_TRUE(LandschlachtVorbereiten(s, z, ListLauf, 1, 3).Gefochten);
    EXPECT_EQ(f->lblVM->text(), "0") << "the window stays as it was";

    Wählen(*f, 1);
    EXPECT_EQ(f->lblPlänkler->text(), "1");
    EXPECT_EQ(f->lblVM->text(), "1");
    Wählen(*f, 3);
    EXPECT_EQ(f->lblPlänkler->text(), "1");
    EXPECT_EQ(f->lblGM->text(), "1");
    Wählen(*f, 0);
    EXPECT_EQ(Werte(*f), std::vector<QString>(14, "0"));
}

TEST_F(Statistikfenstertest, TheMainWindowsButtonBringsTheOpenWindowToTheFrontAndOkEnterEscClose) {
    frmStatistik* f = forms::Show<frmStatistik>();
    Wählen(*f, 4);
    EXPECT_EQ(forms::Show<frmStatistik>(), f);
    EXPECT_TRUE(f->optStatistiken[4]->isChecked()) << "no second start-up";
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Statistik"}));
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
        f = forms::Show<frmStatistik>();
        QTest::keyClick(f, taste);
        EXPECT_EQ(forms::IfLoaded<frmStatistik>(), nullptr);
    }
}
