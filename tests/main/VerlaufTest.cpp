// The message history window: both views of the log, its count and the queue's, deleting,
// printing, and the window outliving the main window.

#include "Spielaufbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QDate>
#include <QLocale>
#include <QTest>

namespace {

class Verlaufstest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        spiel() = NeuesTestspiel();
        laufzeit() = Laufzeit();
        laufzeit().Plattform = 2;
        ordner.Schreiben("meldung.lst", "banane\r\nApfel\r\ncitrone\r\nBirne\r\n");
    }
    static std::vector<std::string> Liste(const frmBMa* f) {
        std::vector<std::string> v;
        for (int i = 0; i < f->lstMeldungen->count(); ++i)
            v.push_back(f->lstMeldungen->item(i)->text().toStdString());
        return v;
    }
};

} // namespace

TEST_F(Verlaufstest, OpensInLogOrderWithTheSortedViewReadyAndCountsLogAndQueue) {
    frmHaupt* haupt = forms::Load<frmHaupt>();
    meldungen().Dazu("wartet");
    meldungen().Dazu("wartet auch");
    frmBMa* f = forms::Show<frmBMa>();
    EXPECT_EQ(f->Caption(), "Bisherige Meldungen anzeigen");
    EXPECT_TRUE(f->optUnsortiert->isChecked());
    EXPECT_FALSE(f->rtfMeldungen->isHidden());
    EXPECT_TRUE(f->lstMeldungen->isHidden());
    EXPECT_EQ(f->rtfMeldungen->toPlainText(), "banane\nApfel\ncitrone\nBirne");
    EXPECT_EQ(Liste(f), (std::vector<std::string>{"Apfel", "banane", "Birne", "citrone"}));
    EXPECT_EQ(f->lblAdbM->text(), "4");
    EXPECT_EQ(f->lblNiW->text(), "2");

    f->optSortiert->click();
    EXPECT_TRUE(f->rtfMeldungen->isHidden());
    EXPECT_FALSE(f->lstMeldungen->isHidden());
    f->optUnsortiert->click();
    EXPECT_FALSE(f->rtfMeldungen->isHidden());

    // The main window closes; the history stays and counts nothing waiting, without bringing it back.
    laufzeit().Rückkehrstatus = 1;
    forms::Unload(*haupt);
    ASSERT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
    f->cmdAktualisieren->click();
    EXPECT_EQ(f->lblNiW->text(), "0");
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmBMa>(), f);
}

TEST_F(Verlaufstest, MoreThan32000LinesRefuseTheSortedViewForAsLongAsTheWindowIsOpen) {
    std::string log;
    for (int i = 0; i < 32001; ++i) log += "z\r\n";
    ordner.Schreiben("meldung.lst", log);
    frmBMa* f = forms::Show<frmBMa>();
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Zu viele Meldungen"}));
    EXPECT_FALSE(f->optSortiert->isEnabled());
    EXPECT_EQ(f->lstMeldungen->count(), 0);
    EXPECT_EQ(f->lblAdbM->text(), "32001");
    EXPECT_EQ(f->rtfMeldungen->document()->blockCount(), 32001);

    f->cmdBMl->click();
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "");
    EXPECT_EQ(f->rtfMeldungen->toPlainText(), "");
    EXPECT_EQ(f->lblAdbM->text(), "0");
    ordner.Schreiben("meldung.lst", "kurz\r\n");
    f->cmdAktualisieren->click();
    EXPECT_FALSE(f->optSortiert->isEnabled());
    EXPECT_EQ(f->lblAdbM->text(), "1");
}

TEST_F(Verlaufstest, DeletingKeepsTheQueueAndTheNextLineStartsANewLog) {
    frmHaupt* haupt = forms::Load<frmHaupt>();
    meldungen().Dazu("neu");
    frmBMa* f = forms::Show<frmBMa>();
    f->cmdBMl->click();
    EXPECT_EQ(Liste(f), std::vector<std::string>{});
    EXPECT_EQ(f->lblAdbM->text(), "0");
    EXPECT_EQ(f->lblNiW->text(), "1");
    EXPECT_EQ(meldungen().Anzahl(), 1u);
    haupt->Timer_Timer();
    f->cmdAktualisieren->click();
    EXPECT_EQ(f->rtfMeldungen->toPlainText(), "neu");
    EXPECT_EQ(f->lblNiW->text(), "0");
}

TEST_F(Verlaufstest, PrintsTheViewItHoldsWithoutReadingTheLogAgain) {
    frmBMa* f = forms::Show<frmBMa>();
    ordner.Schreiben("meldung.lst", "später\r\n");
    f->cmdBMd->click();
    f->optSortiert->click();
    f->cmdBMd->click();
    ASSERT_EQ(skript().Drucke.size(), 2u);
    const auto& unsortiert = skript().Drucke[0].Zeilen;
    const auto& sortiert = skript().Drucke[1].Zeilen;
    EXPECT_EQ(skript().Drucke[0].Schrift, "Courier New");
    EXPECT_EQ(skript().Drucke[0].Punkte, 12);
    EXPECT_EQ(skript().Drucke[0].RandTwips, 600);
    EXPECT_EQ(unsortiert[2], "Bisherige Meldungen (Tarvo):");
    // Dated in German whatever the desktop's language.
    const std::string heute = QLocale(QLocale::German, QLocale::Germany)
                                  .toString(QDate::currentDate(), QLocale::ShortFormat)
                                  .toStdString();
    EXPECT_EQ(unsortiert[3], "[Sortiert nach Erscheinen; vom " + heute + "]");
    EXPECT_EQ(std::vector<std::string>(unsortiert.begin() + 5, unsortiert.end()),
              (std::vector<std::string>{"banane", "Apfel", "citrone", "Birne"}));
    EXPECT_EQ(sortiert[3].rfind("[Alphabetisch Sortiert; vom ", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(sortiert.begin() + 5, sortiert.end()),
              (std::vector<std::string>{"Apfel", "banane", "Birne", "citrone"}));
}

TEST_F(Verlaufstest, F1OpensTheTopicAndOkCloses) {
    frmBMa* f = forms::Show<frmBMa>();
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Bisherige Meldungen anzeigen"}));
    f->cmdOK->click();
    EXPECT_EQ(forms::IfLoaded<frmBMa>(), nullptr);
}
