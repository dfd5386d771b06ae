// The university window and the disbanding dialog: start-up, slider moves through the order rule,
// the second tab, and the reopen after a disbanding under the caller's running click.

#include "Abteilungsfenster.h"

#include "forms/Konventionen.h"
#include "industry/frmIndustrie.h"
#include "services/Meldungen.h"
#include "workforce/frmEa.h"
#include "workforce/frmUniversität.h"

#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace {

using G = Arbeitergruppe;
constexpr size_t Angler = 8, Förster = 9;           // rows of "Ausbilden"
constexpr size_t FörsterZeile = 8, AnglerZeile = 9; // rows of "Bereits vorhanden"

class Universitätstest : public Abteilungsfenstertest {
protected:
    // As the player opens it: from the industry window's button.
    static frmUniversität* Öffnen() {
        forms::Show<frmIndustrie>()->cmdGebäude[Nr(Gebäude::Universität)]->click();
        return forms::IfLoaded<frmUniversität>();
    }

    // The dialog's answer when it opens: the number to disband, then "Auflösen".
    static void Auflösen(int n) {
        skript().ModalSkripte.push_back([n](forms::Form& f) {
            auto& ea = dynamic_cast<frmEa&>(f);
            ea.SliderAE->setValue(n); // as the player drags it
            QTest::mouseClick(ea.cmdAuflösen, Qt::LeftButton);
        });
    }
};

TEST_F(Universitätstest, ANewGameOpensOnAusbildenAndAnAnglerMoveEndsAtTwoMeister) {
    frmUniversität* f = Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Universität");
    EXPECT_EQ(spiel().GebäudeBesucht[Gebäude::Universität], 1);
    EXPECT_EQ(f->SSTabUniversität->currentIndex(), 0);
    EXPECT_FALSE(f->Line1->isVisibleTo(f));

    f->Slider[Angler]->setValue(3); // the player's move
    EXPECT_EQ(f->Slider[Angler]->Value(), 2);
    EXPECT_EQ(f->Slider[Angler]->Tag(), 2);
    EXPECT_EQ(Text(f->lblAnzahl[Angler]), "2");
    EXPECT_EQ(Text(f->lblMeister) + Text(f->lblPapier) + " " + Text(f->lblG), "12 1000");
    EXPECT_TRUE(f->Line1->isVisibleTo(f));
    EXPECT_FALSE(f->Line2->isVisibleTo(f));
    EXPECT_FALSE(f->Line3->isVisibleTo(f));
    const Spielzustand& s = spiel();
    EXPECT_EQ(s.Arbeiter[Ausbildungsstufe::Meister], 0);
    EXPECT_EQ(s.VerfügbareArbeitskräfte, 8);
    EXPECT_EQ(s.Geld, 198000);
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Angler-Ausbildung: 2"});

    // Clicking a group's name shows its costs and hides what the last move marked.
    f->cmdName[Förster]->click();
    EXPECT_EQ(Text(f->lblG), "1000");
    EXPECT_FALSE(f->Line1->isVisibleTo(f));
}

TEST_F(Universitätstest, ThePanelExplainsItselfAndTheMainWindowFollowsAMove) {
    frmHaupt* h = Hauptfenster();
    frmUniversität* f = Öffnen();
    EXPECT_EQ(f->LeftTwips() - h->Left(), 660);
    EXPECT_EQ(f->TopTwips() - h->Top(), 825);
    std::string infos;
    for (QWidget* w : std::initializer_list<QWidget*>{f->pic1, f->pic2, f->lblGeld}) {
        QTest::mouseClick(w, Qt::LeftButton);
        infos += Info(h) + " ";
    }
    EXPECT_EQ(infos, "Meister Papier Geld ");
    EXPECT_FALSE(f->pic1->cursor().pixmap().isNull());
    f->Slider[Förster]->setValue(1);
    EXPECT_EQ(h->Steuerelemente().lblG->text(), "199000");
}

TEST_F(Universitätstest, ReopenedInTheSameTurnItShowsTheOrdersAndChargesNothing) {
    Spielzustand& s = spiel();
    s.Rohstoffarbeiterausbildung[G::BergmännerKohle] = 2;
    s.Arbeiter[Ausbildungsstufe::Meister] = 5;
    const Spielzustand vorher = s;
    frmUniversität* f = forms::Show<frmUniversität>();
    f->cmdOK->click();
    f = forms::Show<frmUniversität>();
    EXPECT_EQ(f->Slider[0]->Value(), 2);
    EXPECT_EQ(f->Slider[0]->Tag(), 2);
    EXPECT_EQ(Text(f->lblAnzahl[0]), "2");
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(meldungen().Leer());

    QTest::keyClick(f->Slider[0], Qt::Key_Right); // one more miner: only he is paid
    EXPECT_EQ(s.Geld, vorher.Geld - 1500);
    EXPECT_EQ(s.Rohstoffarbeiterausbildung[G::BergmännerKohle], 3);
}

TEST_F(Universitätstest, TheSecondTabListsForestersAboveAnglersWhoseLevelIsAlwaysOne) {
    Spielzustand& s = spiel();
    s.Entwicklungsstufe.Füllen(3);
    s.Rohstoffarbeiter[G::Förster] = 4;
    laufzeit().IndustrieTag = 1;
    frmUniversität* f = forms::Show<frmUniversität>();
    EXPECT_EQ(f->SSTabUniversität->currentIndex(), 1);
    EXPECT_EQ(Text(f->lblGruppe[FörsterZeile]) + Text(f->lblVorhanden[FörsterZeile]) +
                  Text(f->lblStufe[FörsterZeile]),
              "Förster:43");
    EXPECT_EQ(Text(f->lblGruppe[AnglerZeile]) + Text(f->lblVorhanden[AnglerZeile]) +
                  Text(f->lblStufe[AnglerZeile]),
              "Angler:11");
    EXPECT_EQ(Text(f->lblGruppe[6]), "Viehzüchter (Wollproduktion):");
    EXPECT_EQ(f->cmdName[6]->text(), "Viehzüchter (Wolleproduktion)");

    std::vector<std::string> kennungen;
    for (size_t k : {FörsterZeile, AnglerZeile}) {
        skript().ModalSkripte.push_back(
            [&](forms::Form&) { kennungen.push_back(laufzeit().Auflösungskennung); });
        f->cmd[k]->click();
    }
    EXPECT_EQ(kennungen, (std::vector<std::string>{"U9", "U8"}));
}

TEST_F(Universitätstest, DisbandingAnglersReopensTheWindowOnItsSecondTab) {
    int transportGeschlossen = 0;
    nachbarfenster().TransportwesenSchließen = [&] { ++transportGeschlossen; };
    frmUniversität* alt = Öffnen();
    alt->SSTabUniversität->setCurrentIndex(1);
    Auflösen(1);
    QTest::mouseClick(alt->cmd[AnglerZeile], Qt::LeftButton);

    frmUniversität* neu = forms::IfLoaded<frmUniversität>();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu->SSTabUniversität->currentIndex(), 1);
    EXPECT_EQ(Text(neu->lblVorhanden[AnglerZeile]), "0");
    EXPECT_EQ(laufzeit().IndustrieTag, 0);
    EXPECT_EQ(transportGeschlossen, 1);
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Angler - Auflösung: 1"});
    EXPECT_EQ(forms::IfLoaded<frmEa>(), nullptr);
}

TEST_F(Universitätstest, EnterAndEscCloseItAndTheIndustryWindowShowsAgain) {
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
        forms::Unload<frmIndustrie>();
        frmUniversität* f = forms::Show<frmUniversität>();
        QTest::keyClick(f, Qt::Key_F1);
        QTest::keyClick(f, taste);
        EXPECT_EQ(forms::IfLoaded<frmUniversität>(), nullptr);
        EXPECT_NE(forms::IfLoaded<frmIndustrie>(), nullptr);
    }
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Universität", "Universität"}));
}

TEST_F(Universitätstest, DisbandingWorkersFromTheIndustryMenuClosesEveryBuildingWindow) {
    Öffnen();
    frmIndustrie* alt = forms::IfLoaded<frmIndustrie>();
    Auflösen(1);
    // The menu opens under the right button's release; the player picks "Auflösen".
    QTimer::singleShot(0, [alt] {
        QTest::keyClick(alt->mnuAuflösen, Qt::Key_Down);
        QTest::keyClick(alt->mnuAuflösen, Qt::Key_Return);
    });
    QTest::mouseRelease(alt->pic[4], Qt::RightButton); // the Meister

    frmIndustrie* neu = forms::IfLoaded<frmIndustrie>();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(forms::IfLoaded<frmUniversität>(), nullptr);
    EXPECT_EQ(spiel().Arbeiter[Ausbildungsstufe::Meister], 1);
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 12);
    EXPECT_EQ(neu->lblM->text(), "1");
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Meister - Auflösung: 1"});
    EXPECT_EQ(laufzeit().IndustrieTag, 0);
}

// ---- The disbanding dialog on its own ----

class Auflösungstest : public Universitätstest {
protected:
    static frmEa* Öffnen(const std::string& kennung) {
        laufzeit().Auflösungskennung = kennung;
        return forms::Show<frmEa>(); // modeless here, so that the test drives it
    }
};

TEST_F(Auflösungstest, ZeroOrCancelChangesNothingAndLeavesTheTransportWindowOpen) {
    int transportGeschlossen = 0;
    nachbarfenster().TransportwesenSchließen = [&] { ++transportGeschlossen; };
    const Spielzustand vorher = spiel();
    frmEa* f = Öffnen("G0");
    EXPECT_EQ(f->SliderAE->Max(), 1);
    QTest::mouseClick(f->cmdAuflösen, Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmEa>(), nullptr);
    f = Öffnen("G0");
    f->SliderAE->setValue(1);
    EXPECT_EQ(Text(f->lblAe), "1");
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmEa>(), nullptr);
    EXPECT_EQ(spiel(), vorher);
    EXPECT_EQ(transportGeschlossen, 0);
    EXPECT_TRUE(meldungen().Leer());
}

TEST_F(Auflösungstest, ACodeThatIsNoneAllowsOnlyZero) {
    for (const char* k : {"U11", "G1", "x"}) EXPECT_EQ(Öffnen(k)->SliderAE->Max(), 0) << k;
}

TEST_F(Auflösungstest, TooLittleLabourKeepsTheDialogOpenThenLessGoes) {
    Spielzustand& s = spiel();
    s.VerfügbareArbeitskräfte = 10;
    const frmIndustrie* industrie = forms::Show<frmIndustrie>();
    frmEa* f = Öffnen("I3");
    f->SliderAE->setValue(2);
    s.VerfügbareArbeitskräfte = 7; // taken by an order meanwhile: two Meister need 8
    const Spielzustand vorher = s;
    QTest::mouseClick(f->cmdAuflösen, Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmEa>(), f);
    EXPECT_EQ(s, vorher);
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(),
              (std::vector<std::string>{"Nicht genügend verfügbare Arbeitskräfte", "Einheit auflösen"}));
    EXPECT_FALSE(forms::SanduhrAktiv());
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), industrie);

    f->SliderAE->setValue(1);
    QTest::mouseClick(f->cmdAuflösen, Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmEa>(), nullptr);
    EXPECT_EQ(s.VerfügbareArbeitskräfte, 3);
    EXPECT_NE(forms::IfLoaded<frmIndustrie>(), industrie);
}

TEST_F(Auflösungstest, UnitsAndShipsReopenTheirWindowOnTabOne) {
    std::vector<int> tabs;
    nachbarfenster().GarnisonNeuÖffnen = [&] { tabs.push_back(laufzeit().IndustrieTag); };
    nachbarfenster().SchiffswerftNeuÖffnen = [&] { tabs.push_back(10 + laufzeit().IndustrieTag); };
    for (const char* k : {"G3", "S5"}) {
        frmEa* f = Öffnen(k);
        f->SliderAE->setValue(1);
        QTest::mouseClick(f->cmdAuflösen, Qt::LeftButton);
    }
    EXPECT_EQ(tabs, (std::vector<int>{1, 11}));
    EXPECT_EQ(laufzeit().IndustrieTag, 0);
    EXPECT_EQ(spiel().Einheiten[Einheitentyp::Infanterie], 0);
    EXPECT_EQ(spiel().Geleitschiffe[Kriegsschiffstyp::Fregatten], 0);
}

} // namespace
