// The industry overview: its numbers and frames, the info texts, the disbanding menu, the windows
// of the later departments through their entries, and its closing.

#include "Industriehilfe.h"

#include "forms/Konventionen.h"
#include "forms/Tasten.h"
#include "forms/Twips.h"
#include "industry/Gebäudehaken.h"
#include "industry/frmIndustrie.h"

#include <QPointer>

namespace {

const QColor Hellblau{0, 0, 255}, Hellcyan{0, 255, 255};

// A building window of a later department: it shows the overview again when it closes, and notes
// that it was closed.
class Fremdfenster : public forms::Form {
public:
    static inline std::vector<std::string>* Protokoll = nullptr;
    std::string Name = "?";
    void Form_Unload(int&) override {
        if (Protokoll) Protokoll->push_back(Name);
        IndustrieWiederZeigen();
    }
};
template <int N> class Fremd : public Fremdfenster {};

class Übersichttest : public Industrietest {
protected:
    void SetUp() override {
        Industrietest::SetUp();
        Fremdfenster::Protokoll = &geschlossen;
    }
    void TearDown() override {
        for (Gebäude g :
             {Gebäude::Universität, Gebäude::Berufsschule, Gebäude::Garnison, Gebäude::Schiffswerft})
            FremdesGebäude(g) = {};
        Auflösungsdialog() = {};
        Fremdfenster::Protokoll = nullptr;
        Industrietest::TearDown();
    }
    // The four buildings of the later departments, each a test window named after it.
    void FremdeEintragen() {
        Eintragen<Fremd<8>>(Gebäude::Berufsschule, "Berufsschule");
        Eintragen<Fremd<9>>(Gebäude::Universität, "Universität");
        Eintragen<Fremd<11>>(Gebäude::Schiffswerft, "Schiffswerft");
        Eintragen<Fremd<13>>(Gebäude::Garnison, "Garnison");
    }
    template <class F> void Eintragen(Gebäude g, std::string name) {
        FremdesGebäude(g) = {[name] {
                                 F* f = forms::Show<F>();
                                 f->Name = name;
                                 return true;
                             },
                             [] { forms::Unload<F>(); }};
    }
    std::vector<std::string> geschlossen;
};

} // namespace

TEST_F(Übersichttest, ANewGameShowsLabourWorkersAndFoodNeedsWithEveryFrameBlue) {
    frmIndustrie* f = forms::Show<frmIndustrie>();
    EXPECT_EQ(f->Caption(), "Industrie");
    EXPECT_EQ(f->FlächeBreiteTwips(), 5805);
    EXPECT_EQ(f->FlächeHöheTwips(), 8415);
    EXPECT_EQ(f->LeftTwips(), haupt->Left());
    EXPECT_EQ(f->TopTwips(), haupt->Top() + 825);
    EXPECT_EQ((std::vector<std::string>{Text(f->lblVA), Text(f->lblUA), Text(f->lblF), Text(f->lblM)}),
              (std::vector<std::string>{"16", "2", "3", "2"}));
    std::vector<std::string> bedarf;
    for (QLabel* l : f->lblNahrung) bedarf.push_back(Text(l));
    EXPECT_EQ(bedarf, (std::vector<std::string>{"7", "3", "1", "1"}));
    for (Gebäude g : Alle<Gebäude>()) {
        if (g == Gebäude::Unbenutzt) {
            EXPECT_EQ(f->cmdGebäude[Nr(g)], nullptr);
            continue;
        }
        EXPECT_EQ(f->shaIndustrie[Nr(g)]->Farbe(), Hellblau) << Nr(g);
        EXPECT_EQ(f->cmdGebäude[Nr(g)]->BackColor(), forms::Hellrot) << Nr(g);
    }
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(f->pic[i]->pixmap().isNull()) << i;
    EXPECT_EQ(f->cmdGebäude[Nr(Gebäude::Garnison)]->width(), forms::Px(2175));
    EXPECT_EQ(f->cmdGebäude[Nr(Gebäude::Lagerhaus)]->width(), forms::Px(2655));
    EXPECT_FALSE(f->cmd->isEnabled());
}

TEST_F(Übersichttest, WithoutGoodsPicturesAndBackgroundTheNumbersAndFramesAreSetAllTheSame) {
    laufzeit().Warenbilder = 0;
    spiel().Hintergrund = 0;
    spiel().GebäudeBesucht[Gebäude::Kapitol] = 1;
    spiel().VerfügbareArbeitskräfte = 9;
    frmIndustrie* f = forms::Load<frmIndustrie>();
    EXPECT_TRUE(f->Hintergrundbild().isNull());
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(f->pic[i]->pixmap().isNull()) << i;
    EXPECT_EQ(Text(f->lblVA), "9");
    EXPECT_EQ(f->shaIndustrie[Nr(Gebäude::Kapitol)]->Farbe(), Hellcyan);
    EXPECT_EQ(f->shaIndustrie[Nr(Gebäude::Sägewerk)]->Farbe(), Hellblau);
}

TEST_F(Übersichttest, IconsAndFoodNumbersWriteTheirInfoLines) {
    spiel().Transport[Transportgut::Fisch] = 0;
    spiel().Lagerbestand[Ware::Fisch] = 10;
    frmIndustrie* f = forms::Show<frmIndustrie>();
    const char* texte[] = {
        "Arbeitskraft", "Ungelernter Arbeiter", "Facharbeiter", "Meister", "Getreide", "Obst", "Fleisch",
        "Fisch"};
    for (int i = 1; i <= 8; ++i) {
        QTest::mouseClick(f->pic[i], Qt::LeftButton);
        EXPECT_EQ(Info(), texte[i - 1]);
    }
    QTest::mouseClick(f->lblNahrung[Nr(Nahrungsart::Fisch)], Qt::LeftButton);
    EXPECT_EQ(Info(), "Benötigt: 1; Transport: 0; auf Lager: 10");
}

TEST_F(Übersichttest, ABuildingOfALaterDepartmentIsMarkedOnlyOnceItsWindowOpens) {
    frmIndustrie* f = forms::Show<frmIndustrie>();
    // Not yet part of the game: nothing opens, nothing is marked.
    f->cmdGebäude[Nr(Gebäude::Universität)]->click();
    EXPECT_EQ(spiel().GebäudeBesucht[Gebäude::Universität], 0);
    EXPECT_EQ(f->shaIndustrie[Nr(Gebäude::Universität)]->Farbe(), Hellblau);

    // Enter presses the button with the focus.
    FremdeEintragen();
    f->cmdGebäude[Nr(Gebäude::Universität)]->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_NE(forms::IfLoaded<Fremd<9>>(), nullptr);
    EXPECT_EQ(spiel().GebäudeBesucht[Gebäude::Universität], 1);
    EXPECT_EQ(f->shaIndustrie[Nr(Gebäude::Universität)]->Farbe(), Hellcyan);
    EXPECT_FALSE(forms::SanduhrAktiv());

    // Closed with Esc and opened again: the frame comes from the game state.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);
    frmIndustrie* wieder = forms::Show<frmIndustrie>();
    EXPECT_EQ(wieder->shaIndustrie[Nr(Gebäude::Universität)]->Farbe(), Hellcyan);
}

TEST_F(Übersichttest, ClosingClosesTheBuildingsInItsOrderWithoutShowingItselfAgain) {
    FremdeEintragen();
    frmIndustrie* f = forms::Show<frmIndustrie>();
    for (Gebäude g : {Gebäude::Universität, Gebäude::Garnison, Gebäude::Berufsschule, Gebäude::Schiffswerft})
        f->cmdGebäude[Nr(g)]->click();
    forms::Unload<frmIndustrie>();
    EXPECT_EQ(geschlossen,
              (std::vector<std::string>{"Berufsschule", "Garnison", "Schiffswerft", "Universität"}));
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<Fremd<9>>(), nullptr);
    // Nothing else changes: the marks stay for this turn.
    EXPECT_EQ(spiel().GebäudeBesucht[Gebäude::Garnison], 1);
}

TEST_F(Übersichttest, ABuildingClosedByItselfBringsTheOverviewBack) {
    FremdeEintragen();
    frmIndustrie* f = forms::Show<frmIndustrie>();
    f->cmdGebäude[Nr(Gebäude::Garnison)]->click();
    f->hide();
    forms::Unload<Fremd<13>>();
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), f);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Übersichttest, EscClosesF1HelpsOtherKeysDoNothing) {
    frmIndustrie* f = forms::Show<frmIndustrie>();
    QTest::keyClick(f, Qt::Key_A);
    QTest::keyClick(f, Qt::Key_F2);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), f);
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Industrie"}));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);
}

TEST_F(Übersichttest, OtherWindowsRefreshItsNumbersByName) {
    frmIndustrie* f = forms::Show<frmIndustrie>();
    spiel().VerfügbareArbeitskräfte = 4;
    spiel().Arbeiter[Ausbildungsstufe::Meister] = 5;
    spiel().Nahrungsbedarf[Nahrungsart::Obst] = 9;
    forms::Auffrischen(forms::Anzeige::Arbeitskräfte);
    EXPECT_EQ(Text(f->lblVA), "4");
    EXPECT_EQ(Text(f->lblM), "2");
    forms::Auffrischen(forms::Anzeige::Arbeiter | forms::Anzeige::Nahrungsbedarf);
    EXPECT_EQ(Text(f->lblM), "5");
    EXPECT_EQ(Text(f->lblNahrung[Nr(Nahrungsart::Obst)]), "9");
}

TEST_F(Übersichttest, TheRightButtonOverAWorkerIconOffersAuflösenForThatKind) {
    int dialoge = 0;
    Auflösungsdialog() = [&] { ++dialoge; };
    frmIndustrie* f = forms::Show<frmIndustrie>();
    struct Fall {
        int bild;
        const char* kennung;
    };
    for (const Fall& fall : {Fall{2, "I1"}, Fall{3, "I2"}, Fall{4, "I3"}}) {
        NächstesMenü(true);
        QTest::mouseClick(f->pic[fall.bild], Qt::RightButton);
        EXPECT_EQ(laufzeit().Auflösungskennung, fall.kennung);
    }
    EXPECT_EQ(dialoge, 3);

    // No Meister: the item is greyed, nothing opens, and the food numbers are written again.
    spiel().Arbeiter[Ausbildungsstufe::Meister] = 0;
    spiel().Nahrungsbedarf[Nahrungsart::Getreide] = 6;
    NächstesMenü(true);
    QTest::mouseClick(f->pic[4], Qt::RightButton);
    EXPECT_FALSE(f->mnuA->isEnabled());
    EXPECT_EQ(dialoge, 3);
    EXPECT_EQ(Text(f->lblNahrung[Nr(Nahrungsart::Getreide)]), "6");

    // The left button only informs; the right one over the labour or a food icon opens no menu.
    laufzeit().Auflösungskennung.clear();
    QTest::mouseClick(f->pic[2], Qt::LeftButton);
    QTest::mouseClick(f->pic[1], Qt::RightButton);
    QTest::mouseClick(f->pic[5], Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(laufzeit().Auflösungskennung, "");
    EXPECT_EQ(dialoge, 3);
}

TEST_F(Übersichttest, ADisbandingThatOpensTheOverviewAnewGetsItsFoodNumbersWritten) {
    // As the disbanding dialog does: the overview closed and shown again, then the need worked out.
    Auflösungsdialog() = [] {
        spiel().Arbeiter[Ausbildungsstufe::UngelernteArbeiter] -= 1;
        forms::Unload<frmIndustrie>();
        forms::Show<frmIndustrie>();
        spiel().Nahrungsbedarf[Nahrungsart::Getreide] = 5;
    };
    QPointer<frmIndustrie> alt = forms::Show<frmIndustrie>();
    NächstesMenü(true);
    QTest::mouseClick(alt->pic[2], Qt::RightButton);
    frmIndustrie* neu = forms::IfLoaded<frmIndustrie>();
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt.data());
    EXPECT_EQ(Text(neu->lblUA), "1");
    EXPECT_EQ(Text(neu->lblNahrung[Nr(Nahrungsart::Getreide)]), "5");
    QApplication::processEvents();
    EXPECT_TRUE(alt.isNull());
}

TEST_F(Übersichttest, TheMainWindowOpensItMarksTheDepartmentOnceAndClosesItWhenItCloses) {
    FremdeEintragen();
    haupt->cmdIndustrie_Click();
    frmIndustrie* f = forms::IfLoaded<frmIndustrie>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(spiel().AbteilungBesucht[Abteilung::Industrie], 1);
    haupt->cmdIndustrie_Click();
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), f);

    f->cmdGebäude[Nr(Gebäude::Schiffswerft)]->click();
    laufzeit().Rückkehrstatus = 1;
    forms::Unload(*haupt);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);
    EXPECT_EQ(geschlossen, (std::vector<std::string>{"Schiffswerft"}));
}
