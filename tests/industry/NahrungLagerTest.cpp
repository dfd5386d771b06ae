// The food factory's and the warehouse's windows.

#include "Industriehilfe.h"

#include "industry/frmIndustrie.h"
#include "industry/frmLagerhaus.h"
#include "industry/frmNahrungsmittelfabrik.h"
#include "industry/frmSägewerk.h"

namespace {

class Fenster : public Industrietest {
protected:
    void SetUp() override {
        Industrietest::SetUp();
        übersicht = forms::Show<frmIndustrie>();
    }
    frmNahrungsmittelfabrik* Fabrik() {
        übersicht->cmdGebäude[Nr(Gebäude::Nahrungsmittelfabrik)]->click();
        return forms::IfLoaded<frmNahrungsmittelfabrik>();
    }
    frmLagerhaus* Lager() {
        übersicht->cmdGebäude[Nr(Gebäude::Lagerhaus)]->click();
        return forms::IfLoaded<frmLagerhaus>();
    }
    bool PanelSichtbar() const {
        bool alle = true, keins = true;
        for (size_t i = 0; i < 19; ++i)
            for (const QLabel* c : {static_cast<const QLabel*>(haupt->Steuerelemente().Lagerbilder[i]),
                                    static_cast<const QLabel*>(haupt->Steuerelemente().Lagerzahlen[i])}) {
                alle = alle && !c->isHidden();
                keins = keins && c->isHidden();
            }
        EXPECT_TRUE(alle || keins);
        return alle;
    }
    std::vector<bool> Linien(const frmNahrungsmittelfabrik* f) const {
        std::vector<bool> v;
        for (const forms::Strich* l : f->Line) v.push_back(!l->isHidden());
        return v;
    }
    frmIndustrie* übersicht = nullptr;
};

} // namespace

TEST_F(Fenster, TheFoodSliderMovesInPairsUpToWhatLabourAndStocksAllow) {
    frmNahrungsmittelfabrik* f = Fabrik();
    EXPECT_EQ(f->Caption(), "Nahrungsmittelfabrik");
    EXPECT_EQ(f->FlächeHöheTwips(), 8055);
    EXPECT_EQ(f->Slider->Max(), 16);
    EXPECT_TRUE(f->Slider->isEnabled());
    EXPECT_EQ(f->LeftTwips(), haupt->Left() + übersicht->WidthTwips());
    f->Slider->setFocus();
    QTest::keyClick(f->Slider, Qt::Key_Right);
    EXPECT_EQ(f->Slider->Value(), 2);
    // A drag that stops on an odd value books the next pair.
    static_cast<QSlider*>(f->Slider)->setValue(5);
    EXPECT_EQ(f->Slider->Value(), 6);
    EXPECT_EQ(Text(f->lblA), "6");
    EXPECT_EQ(Zeilen(),
              (std::vector<std::string>{"Nahrungsmittel-Produktion: 2", "Nahrungsmittel-Produktion: 6"}));
    EXPECT_EQ(Text(übersicht->lblVA), "10");
    EXPECT_EQ(Lagerzahl(Ware::Getreide), "34");
    EXPECT_EQ(Lagerzahl(Ware::Obst), "17");
    // One pair from Fisch on the tie, the next two from Fleisch, then the larger stock.
    EXPECT_EQ(Lagerzahl(Ware::Fisch), "9");
    EXPECT_EQ(Lagerzahl(Ware::Fleisch), "8");
    QTest::mouseClick(f->lbl, Qt::LeftButton);
    EXPECT_EQ(Info(),
              "2 Arbeitskräfte (10) + 2 Getreide (34) + 1 Obst (17) + 1 (Fisch (9) oder Fleisch (8)) = 2 "
              "Nahrungsmittel (40)");

    // Labour spent in the sawmill meanwhile holds the next raise back, and says why.
    f->cmdOK->click();
    f = Fabrik();
    EXPECT_EQ(f->Slider->Max(), 16);
    übersicht->cmdGebäude[Nr(Gebäude::Sägewerk)]->click();
    auto* säge = forms::IfLoaded<frmSägewerk>();
    säge->Slider[0]->setFocus();
    QTest::keyClick(säge->Slider[0], Qt::Key_End);
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 6);
    f->Slider->setFocus();
    QTest::keyClick(f->Slider, Qt::Key_End);
    EXPECT_EQ(f->Slider->Value(), 12);
    EXPECT_EQ(spiel().VerfügbareArbeitskräfte, 0);
    EXPECT_EQ(Linien(f), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Fenster, NothingToMakeSwitchesTheSliderOffAndMarksWhatIsMissing) {
    spiel().VerfügbareArbeitskräfte = 1;
    spiel().Lagerbestand[Ware::Fisch] = 0;
    spiel().Lagerbestand[Ware::Fleisch] = 0;
    frmNahrungsmittelfabrik* f = Fabrik();
    EXPECT_FALSE(f->Slider->isEnabled());
    EXPECT_EQ(f->Slider->Max(), 2);
    EXPECT_EQ(Text(f->lblA), "0");
    EXPECT_EQ(Linien(f), (std::vector<bool>{true, false, false, true}));
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Nahrungsmittelfabrik"}));
}

TEST_F(Fenster, TheWarehouseShowsTheStocksAsTheyWereWhenItOpened) {
    frmLagerhaus* f = Lager();
    EXPECT_EQ(f->Caption(), "Lagerhaus");
    EXPECT_EQ(f->FlächeBreiteTwips(), 12735);
    EXPECT_EQ(f->LeftTwips(), haupt->Left() + 660);
    EXPECT_EQ(f->TopTwips(), haupt->Top() + 825);
    EXPECT_TRUE(f->CheckLagerbestände->isChecked());
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(Text(f->lblWare[i]), std::to_string(spiel().Lagerbestand[frmLagerhaus::WareAn(i)]));
        EXPECT_FALSE(f->picWare[i]->pixmap().isNull());
    }
    // A Holz order placed meanwhile shows only once the warehouse opens again.
    übersicht->cmdGebäude[Nr(Gebäude::Sägewerk)]->click();
    auto* säge = forms::IfLoaded<frmSägewerk>();
    säge->Slider[0]->setFocus();
    QTest::keyClick(säge->Slider[0], Qt::Key_End);
    EXPECT_EQ(Text(f->lblWare[4]), "40");
    f->cmdOK->click();
    EXPECT_EQ(Text(Lager()->lblWare[4]), "36");
}

TEST_F(Fenster, WarehouseClicksNameTheGoodOrTellTheFoodLine) {
    spiel().Transport[Transportgut::Fisch] = 0;
    spiel().Lagerbestand[Ware::Fisch] = 10;
    frmLagerhaus* f = Lager();
    struct Fall {
        Ware w;
        const char* text;
    };
    for (const Fall& fall :
         {Fall{Ware::Waffen, "Waffe"}, Fall{Ware::Pferde, "Pferd"}, Fall{Ware::Stoff, "Stoff"}}) {
        for (int i = 0; i < 19; ++i)
            if (frmLagerhaus::WareAn(i) == fall.w) QTest::mouseClick(f->picWare[i], Qt::LeftButton);
        EXPECT_EQ(Info(), fall.text);
    }
    for (int i = 0; i < 19; ++i)
        if (frmLagerhaus::WareAn(i) == Ware::Fisch) QTest::mouseClick(f->lblWare[i], Qt::LeftButton);
    EXPECT_EQ(Info(), "Benötigt: 1; Transport: 0; auf Lager: 10");
    // The other stock labels answer nothing.
    haupt->Infozeile("");
    for (int i = 0; i < 19; ++i)
        if (!NahrungsartVon(frmLagerhaus::WareAn(i))) QTest::mouseClick(f->lblWare[i], Qt::LeftButton);
    EXPECT_EQ(Info(), "");
}

TEST_F(Fenster, TheBoxFollowsTheSettingAndSwitchesTheMainWindowsStockPanel) {
    spiel().LagerbeständeAnzeigen = 0;
    frmLagerhaus* f = Lager();
    EXPECT_FALSE(f->CheckLagerbestände->isChecked());
    // The start-up leaves the main window as it was.
    EXPECT_TRUE(PanelSichtbar());
    f->CheckLagerbestände->click();
    EXPECT_EQ(spiel().LagerbeständeAnzeigen, 1);
    EXPECT_TRUE(f->CheckLagerbestände->isChecked());
    EXPECT_TRUE(PanelSichtbar());
    f->CheckLagerbestände->click();
    EXPECT_EQ(spiel().LagerbeständeAnzeigen, 0);
    EXPECT_FALSE(f->CheckLagerbestände->isChecked());
    EXPECT_FALSE(PanelSichtbar());
    f->CheckLagerbestände->click();
    EXPECT_TRUE(PanelSichtbar());

    // Its closing does not bring the overview forward.
    übersicht->hide();
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmLagerhaus>(), nullptr);
    EXPECT_FALSE(übersicht->isVisible());
}
