// The end windows, the high-score window and the About window.

#include "Kartenbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "forms/Tasten.h"
#include "forms/Twips.h"
#include "main/frmHaupt.h"
#include "savegame/Code.h"
#include "shell/Punktewertung.h"
#include "shell/frmGewonnen.h"
#include "shell/frmInfo.h"
#include "shell/frmPunkte.h"
#include "shell/frmVerlorenE.h"
#include "shell/frmVerlorenG.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

class Endfenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        spiel() = Spielzustand();
    }
};

} // namespace

TEST_F(Endfenstertest, VictorySaveAsksToPlayOnWhileTheOtherWaysLeaveTheStatus) {
    skript().ModalSkripte.push_back(
        [](forms::Form& f) { static_cast<frmGewonnen&>(f).cmdSpeichern_Click(); });
    forms::ShowModal<frmGewonnen>();
    EXPECT_EQ(laufzeit().GewonnenSpeichern, 1) << "the request, apart from the game's status";
    EXPECT_EQ(spiel().Spielstatus, Spielstand::Läuft);

    laufzeit().GewonnenSpeichern = 0;
    skript().ModalSkripte.push_back(
        [](forms::Form& f) { static_cast<frmGewonnen&>(f).cmdZumHauptmenü_Click(); });
    forms::ShowModal<frmGewonnen>();
    skript().ModalSkripte.push_back([](forms::Form& f) { f.close(); });
    forms::ShowModal<frmGewonnen>();
    EXPECT_EQ(spiel().Spielstatus, Spielstand::Läuft);
    EXPECT_EQ(laufzeit().GewonnenSpeichern, 0);
    EXPECT_EQ(skript().ModalFenster, (std::vector<std::string>{"Gewonnen!", "Gewonnen!", "Gewonnen!"}));
}

TEST_F(Endfenstertest, EachEndWindowOpensItsHelpTopicOnF1) {
    std::vector<std::string> themen;
    auto f1 = [](forms::Form& f) { QTest::keyClick(&f, Qt::Key_F1); };
    for (int i = 0; i < 3; ++i) skript().ModalSkripte.push_back(f1);
    forms::ShowModal<frmVerlorenG>();
    forms::ShowModal<frmVerlorenE>();
    forms::ShowModal<frmGewonnen>();
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Verloren", "Verloren", "Gewonnen"}));
    EXPECT_EQ(skript().ModalFenster, (std::vector<std::string>{"Verloren!", "Verloren!", "Gewonnen!"}));
}

TEST_F(Endfenstertest, TheBackgroundFollowsTheSettingButTheHighScoresAlwaysHaveIt) {
    ordner.Schreiben("punkte.lst", "");
    BildcontainerAnlegen(ordner.Pfad(), {36});
    for (int16_t hintergrund : {int16_t{0}, int16_t{1}}) {
        spiel().Hintergrund = hintergrund;
        EXPECT_EQ(forms::Load<frmVerlorenE>()->Hintergrundbild().isNull(), hintergrund == 0);
        EXPECT_FALSE(forms::Load<frmPunkte>()->Hintergrundbild().isNull());
        forms::AlleEntladen();
    }
}

TEST_F(Endfenstertest, TheHighScoreWindowListsTheFileFromTheTop) {
    Code code;
    std::string datei;
    for (const char* z : {"   123: Anna", "   987: Bert (Bonus)", "    56: Cem"})
        datei += code.Codieren(z, Codierungszahl) + "\r\n";
    ordner.Schreiben("punkte.lst", datei + "kaputt\r\n");
    frmPunkte* f = forms::Show<frmPunkte>();
    ASSERT_EQ(f->Liste->count(), 4);
    EXPECT_EQ(f->Liste->item(1)->text(), "   987: Bert (Bonus)");
    EXPECT_EQ(f->Liste->item(3)->text(), "    56: Cem");
    // The decoder's long error text wraps within the list instead of running off to the right.
    QApplication::processEvents();
    const QRect fehler = f->Liste->visualItemRect(f->Liste->item(0));
    EXPECT_TRUE(f->Liste->item(0)->text().startsWith("Fehler beim dekodieren"));
    EXPECT_LE(fehler.width(), f->Liste->viewport()->width());
    EXPECT_GT(fehler.height(), f->Liste->visualItemRect(f->Liste->item(1)).height());
    EXPECT_FALSE(f->Liste->horizontalScrollBar()->isVisible());
    f->cmdOK_Click();
    EXPECT_EQ(forms::IfLoaded<frmPunkte>(), nullptr);
}

TEST_F(Endfenstertest, TheAboutWindowShowsTheVersionsRollsAndClosesOnEsc) {
    frmInfo* f = forms::Show<frmInfo>();
    EXPECT_EQ(f->lblVersion->text(), "Version 1.3");
    EXPECT_EQ(f->lblVDLL1->text(), "LumoDLL.dll: 1.2");
    EXPECT_EQ(f->lblVDLL2->text(), "Code.dll: 1.3");
    f->Timer_Timer();
    EXPECT_EQ(f->Frame->palette().color(QPalette::Window), QColor(255, 255, 250));
    EXPECT_EQ(f->Frame->y(), forms::Px(7475));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmInfo>(), nullptr);
}
