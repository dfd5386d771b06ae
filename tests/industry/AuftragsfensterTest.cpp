// The order windows as the player uses them: opened from the overview, sliders moved by keys, the
// marker lines, the info clicks, the expansion through its dialog, and closing.

#include "Industriehilfe.h"

#include "forms/Twips.h"
#include "industry/frmBekleidungsfabrik.h"
#include "industry/frmFE.h"
#include "industry/frmIndustrie.h"
#include "industry/frmKapitol.h"
#include "industry/frmMetallwerke.h"
#include "industry/frmMöbelfabrik.h"
#include "industry/frmRangierbahnhof.h"
#include "industry/frmStahlwerk.h"
#include "industry/frmSägewerk.h"
#include "industry/frmTextilfabrik.h"

namespace {

class Auftragsfenstertest : public Industrietest {
protected:
    void SetUp() override {
        Industrietest::SetUp();
        übersicht = forms::Show<frmIndustrie>();
    }
    template <class F> F* Öffnen(Gebäude g) {
        übersicht->cmdGebäude[Nr(g)]->click();
        return forms::IfLoaded<F>();
    }
    // The player moves a slider: End runs it to its Max, Home to 0, an arrow by one.
    static void Taste(forms::Auftragsregler* r, Qt::Key k, int mal = 1) {
        r->setFocus();
        for (int i = 0; i < mal; ++i) QTest::keyClick(r, k);
    }
    static std::vector<bool> Linien(const Auftragsfenster* f) {
        std::vector<bool> v;
        for (const forms::Strich* l : f->Line) v.push_back(!l->isHidden());
        return v;
    }
    frmIndustrie* übersicht = nullptr;
};

} // namespace

TEST_F(Auftragsfenstertest, EachWindowOpensBesideTheOverviewWithItsOrdersAndCapacity) {
    struct Fall {
        Gebäude g;
        const char* caption;
        int breite, höhe, regler, max;
        const char* kapazität; // nullptr: no capacity label
        bool erweitern;
    };
    const Fall fälle[] = {
        {Gebäude::Sägewerk, "Sägewerk", 6495, 8895, 2, 2, "2", true},
        {Gebäude::Möbelfabrik, "Möbelfabrik", 6495, 7935, 1, 1, "1", true},
        {Gebäude::Textilfabrik, "Textilfabrik", 6495, 8655, 1, 2, "2", true},
        {Gebäude::Bekleidungsfabrik, "Bekleidungsfabrik", 6495, 7935, 1, 1, "1", true},
        {Gebäude::Stahlwerk, "Stahlwerk", 6495, 7935, 1, 2, "2", true},
        {Gebäude::Metallwerke, "Metallwerke", 6495, 8895, 2, 1, "1", true},
        {Gebäude::Kapitol, "Kapitol", 6495, 7335, 1, 2, nullptr, false},
        {Gebäude::Rangierbahnhof, "Rangierbahnhof", 6495, 7815, 1, 5, "5", false},
    };
    for (const Fall& fall : fälle) {
        übersicht->cmdGebäude[Nr(fall.g)]->click();
        auto* f = dynamic_cast<Auftragsfenster*>(forms::Geladene().back());
        ASSERT_NE(f, nullptr) << fall.caption;
        EXPECT_EQ(f->Caption(), fall.caption);
        EXPECT_EQ(f->Hilfethema(), fall.caption);
        EXPECT_EQ(f->FlächeBreiteTwips(), fall.breite) << fall.caption;
        EXPECT_EQ(f->FlächeHöheTwips(), fall.höhe) << fall.caption;
        EXPECT_EQ(f->LeftTwips(), haupt->Left() + übersicht->WidthTwips()) << fall.caption;
        EXPECT_EQ(f->TopTwips(), haupt->Top() + 825) << fall.caption;
        for (int i = 0; i < fall.regler; ++i) {
            EXPECT_EQ(f->Slider[i]->Max(), fall.max) << fall.caption;
            EXPECT_EQ(f->Slider[i]->Value(), 0) << fall.caption;
            EXPECT_EQ(Text(f->lblA[i]), "0") << fall.caption;
        }
        EXPECT_EQ(f->Slider[1] != nullptr, fall.regler == 2) << fall.caption;
        if (fall.kapazität) {
            EXPECT_EQ(Text(f->lblK), fall.kapazität) << fall.caption;
        }
        EXPECT_EQ(f->lblK == nullptr, fall.kapazität == nullptr) << fall.caption;
        EXPECT_EQ(f->cmdErweitern != nullptr, fall.erweitern) << fall.caption;
        if (f->pic0) {
            EXPECT_TRUE(f->pic0->isHidden()) << fall.caption;
        }
        for (bool l : Linien(f)) EXPECT_FALSE(l) << fall.caption;
        for (forms::Bildfeld* p : f->pic) EXPECT_FALSE(p->pixmap().isNull()) << fall.caption;
        EXPECT_FALSE(f->Picture1->pixmap().isNull()) << fall.caption;
        EXPECT_EQ(spiel().GebäudeBesucht[fall.g], 1) << fall.caption;
    }
    EXPECT_TRUE(Zeilen().empty());
}

TEST_F(Auftragsfenstertest, TheSawmillTakesLabourAndHolzAndStepsBackAtItsCapacity) {
    frmSägewerk* f = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    Taste(f->Slider[0], Qt::Key_End);
    EXPECT_EQ(f->Slider[0]->Value(), 2);
    EXPECT_EQ(Text(f->lblA[0]), "2");
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 12);
    EXPECT_EQ(Lagerzahl(Ware::Holz), "36");
    EXPECT_EQ(Text(übersicht->lblVA), "12");
    // Bauholz holds the whole capacity: Papier goes back to 0 with the capacity line.
    Taste(f->Slider[1], Qt::Key_Right);
    EXPECT_EQ(f->Slider[1]->Value(), 0);
    EXPECT_EQ(Linien(f), (std::vector<bool>{false, false, true}));
    // The next move hides the lines first.
    Taste(f->Slider[0], Qt::Key_Left);
    EXPECT_EQ(Linien(f), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Bauholz-Produktion: 2", "Bauholz-Produktion: 1"}));
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 14);
    EXPECT_EQ(spiel().Fabrikproduktion[Fabrikprodukt::Papier], 0);

    // Reopened: the order shows as booked, nothing is booked twice.
    f->cmdOK->click();
    f = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    EXPECT_EQ(f->Slider[0]->Value(), 1);
    EXPECT_EQ(f->Slider[0]->Tag(), 1);
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 14);
    EXPECT_EQ(Zeilen().size(), 2u);
}

TEST_F(Auftragsfenstertest, AHugeCapacityFromASaveOpensAtOnceAndPaintsItsSliders) {
    // A tick per unit would take minutes to paint.
    spiel().Kapazität[Fabrik::Sägewerk] = 1000000000;
    frmSägewerk* f = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f->lblK), "1000000000");
    for (forms::Auftragsregler* r : f->Slider) {
        EXPECT_EQ(r->Max(), 1000000000);
        EXPECT_FALSE(r->grab().isNull());
        ASSERT_GT(r->tickInterval(), 0);
        EXPECT_LE(r->Max() / r->tickInterval(), 200);
    }
    // Every whole value can still be set: an arrow moves by one.
    Taste(f->Slider[0], Qt::Key_Right);
    EXPECT_EQ(f->Slider[0]->Value(), 1);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"Bauholz-Produktion: 1"});
}

TEST_F(Auftragsfenstertest, OrdersUntilThePoolIsSpentTheLastStepsBackWithTheLabourLine) {
    spiel().Kapazität[Fabrik::Stahlwerk] = 7;
    auto* säge = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    Taste(säge->Slider[0], Qt::Key_End);
    auto* textil = Öffnen<frmTextilfabrik>(Gebäude::Textilfabrik);
    Taste(textil->Slider[0], Qt::Key_End);
    auto* stahl = Öffnen<frmStahlwerk>(Gebäude::Stahlwerk);
    Taste(stahl->Slider[0], Qt::Key_End);
    EXPECT_EQ(stahl->Slider[0]->Value(), 4);
    EXPECT_EQ(Linien(stahl), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 0);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Bauholz-Produktion: 2", "Stoff-Produktion: 2",
                                                  "Stahl-Produktion: 4"}));
    EXPECT_EQ(Text(übersicht->lblVA), "0");
    EXPECT_EQ(Lagerzahl(Ware::Kohle), "16");
    // The capitol takes no labour: its recruits leave the labour number alone.
    auto* kapitol = Öffnen<frmKapitol>(Gebäude::Kapitol);
    übersicht->lblVA->setText("x");
    Taste(kapitol->Slider[0], Qt::Key_End);
    EXPECT_EQ(kapitol->Slider[0]->Value(), 2);
    EXPECT_EQ(Text(übersicht->lblVA), "x");
    EXPECT_EQ(Lagerzahl(Ware::Möbel), "18");
}

TEST_F(Auftragsfenstertest, RecipePicturesExplainTheRecipeAndTheSignTheExpansion) {
    frmSägewerk* f = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    QTest::mouseClick(f->pic[4], Qt::LeftButton);
    EXPECT_EQ(Info(), "2 Arbeitskräfte (16) + 2 Holz (40) = 1 (Bauholz (30) oder Papier (30))");
    haupt->Infozeile("");
    QTest::mouseClick(f->lbl, Qt::LeftButton);
    EXPECT_EQ(Info(), "2 Arbeitskräfte (16) + 2 Holz (40) = 1 (Bauholz (30) oder Papier (30))");
    spiel().Erweiterung[Fabrik::Sägewerk] = 1;
    f->cmdOK->click();
    f = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    ASSERT_FALSE(f->pic0->isHidden());
    QTest::mouseClick(f->pic0, Qt::LeftButton);
    EXPECT_EQ(Info(), "Wird erweitert");
    auto* kapitol = Öffnen<frmKapitol>(Gebäude::Kapitol);
    QTest::mouseClick(kapitol->pic[6], Qt::LeftButton);
    EXPECT_EQ(Info(), "1 Nahrung (40) + 1 Bekleidung (20) + 1 Möbel (20) = 1 ungelernter Arbeiter (16)");
}

TEST_F(Auftragsfenstertest, EnterAndEscCloseF1HelpsAndClosingBringsTheOverviewBack) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
        frmMöbelfabrik* f = Öffnen<frmMöbelfabrik>(Gebäude::Möbelfabrik);
        übersicht->hide();
        QTest::keyClick(f, Qt::Key_A);
        EXPECT_EQ(forms::IfLoaded<frmMöbelfabrik>(), f);
        QTest::keyClick(f, k);
        EXPECT_EQ(forms::IfLoaded<frmMöbelfabrik>(), nullptr);
        EXPECT_TRUE(übersicht->isVisible());
    }
    frmRangierbahnhof* f = Öffnen<frmRangierbahnhof>(Gebäude::Rangierbahnhof);
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Rangierbahnhof"}));
    // The overview's closing closes it, without coming back itself.
    forms::Unload<frmIndustrie>();
    EXPECT_EQ(forms::IfLoaded<frmRangierbahnhof>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmIndustrie>(), nullptr);
}

TEST_F(Auftragsfenstertest, WithoutGoodsPicturesOnlyTheRailYardShowsItsPictures) {
    laufzeit().Warenbilder = 0;
    spiel().Erweiterung[Fabrik::Stahlwerk] = 1;
    auto* stahl = Öffnen<frmStahlwerk>(Gebäude::Stahlwerk);
    EXPECT_TRUE(stahl->pic[0]->pixmap().isNull());
    EXPECT_TRUE(stahl->Picture1->pixmap().isNull());
    EXPECT_FALSE(stahl->pic0->isHidden());
    EXPECT_EQ(Text(stahl->lblK), "2");
    auto* bahnhof = Öffnen<frmRangierbahnhof>(Gebäude::Rangierbahnhof);
    EXPECT_FALSE(bahnhof->pic[0]->pixmap().isNull());
}

TEST_F(Auftragsfenstertest, TheExpansionDialogOrdersKeepsOrTakesBack) {
    spiel().Lagerbestand[Ware::Stahl] = 10;
    spiel().Lagerbestand[Ware::Bauholz] = 10;
    frmSägewerk* f = Öffnen<frmSägewerk>(Gebäude::Sägewerk);
    auto drücken = [](bool erweitern) {
        skript().ModalSkripte.push_back([erweitern](forms::Form& d) {
            auto& fe = static_cast<frmFE&>(d);
            (erweitern ? fe.cmdErweitern : fe.cmdAbbrechen)->click();
        });
    };
    // The first use of a game, cancelled: nothing happens.
    drücken(false);
    f->cmdErweitern->click();
    EXPECT_TRUE(Zeilen().empty());
    EXPECT_TRUE(f->pic0->isHidden());

    drücken(true);
    f->cmdErweitern->click();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Kapazitäts-Erweiterung des Sägewerks auf 7"}));
    EXPECT_FALSE(f->pic0->isHidden());
    EXPECT_EQ(haupt->Tag(), 0);
    EXPECT_EQ(Lagerzahl(Ware::Stahl), "5");
    EXPECT_EQ(Lagerzahl(Ware::Bauholz), "5");
    // Confirmed again: nothing; then Esc in the dialog takes the expansion back.
    drücken(true);
    f->cmdErweitern->click();
    EXPECT_EQ(Zeilen().size(), 1u);
    EXPECT_EQ(haupt->Tag(), 0);
    skript().ModalSkripte.push_back([](forms::Form& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    // Enter presses "Erweitern" while it has the focus, not OK.
    f->cmdErweitern->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(forms::IfLoaded<frmSägewerk>(), f);
    EXPECT_EQ(Zeilen().back(), "Rücknahme Kapazitäts-Erweiterung des Sägewerks auf 7");
    EXPECT_TRUE(f->pic0->isHidden());
    EXPECT_EQ(spiel().Lagerbestand[Ware::Stahl], 10);
    EXPECT_EQ(skript().ModalFenster, (std::vector<std::string>(4, "Fabrik erweitern")));
}

TEST_F(Auftragsfenstertest, TheDialogMarksWhatIsMissingAndThenCanOnlyCancel) {
    spiel().Lagerbestand[Ware::Stahl] = 4;
    spiel().Lagerbestand[Ware::Bauholz] = 7;
    std::vector<bool> linien;
    bool erweitern = true;
    skript().ModalSkripte.push_back([&](forms::Form& d) {
        auto& fe = static_cast<frmFE&>(d);
        for (forms::Strich* l : fe.Line) linien.push_back(!l->isHidden());
        erweitern = fe.cmdErweitern->isEnabled();
        // Enter does nothing while "Erweitern" is disabled; a picture explains the need.
        QTest::keyClick(&fe, Qt::Key_Return);
        EXPECT_TRUE(fe.Geladen());
        QTest::mouseClick(fe.pic[7], Qt::LeftButton);
        fe.close();
    });
    auto* f = Öffnen<frmMetallwerke>(Gebäude::Metallwerke);
    f->cmdErweitern->click();
    EXPECT_FALSE(erweitern);
    EXPECT_EQ(linien,
              (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(Info(), "5 Stahl (4) + 5 Bauholz (7) = Erweiterung");
    EXPECT_TRUE(Zeilen().empty());
    EXPECT_EQ(spiel().Erweiterung[Fabrik::Metallwerke], 0);
}
