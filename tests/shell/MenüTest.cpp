// The main menu and the new-game window: company names, the new game with its files, the load
// hand-over, the way back, the random map.

#include "Kartenbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "forms/Tasten.h"
#include "main/Abteilungsanschlüsse.h"
#include "main/frmHaupt.h"
#include "platform/Zufall.h"
#include "shell/Kartenleser.h"
#include "shell/Spielladen.h"
#include "shell/frmEnde.h"
#include "shell/frmKartewählen.h"
#include "shell/frmMenü.h"
#include "shell/frmNeu.h"
#include "shell/frmPunkte.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QTest>
#include <set>

namespace {

class Menütest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        AbteilungsfensterAnschließen();
        PflichtdateienAnlegen(ordner.Pfad());
        spiel() = Spielzustand();
        laufzeit() = Laufzeit();
    }
    void TearDown() override {
        plattform::ZufallSetzen(nullptr);
        SpielLadenSetzen({});
        Fenstertest::TearDown();
    }
};

std::set<std::string> Namen() {
    std::set<std::string> n;
    for (int i = 1; i <= 5; ++i) n.insert(spiel().Firmennamen[i]);
    return n;
}

} // namespace

TEST_F(Menütest, EveryOpeningDrawsFiveDifferentCompanyNamesAnewButANewGameDoesNot) {
    ordner.Schreiben("firmen.lst", "5\r\nA\r\nB\r\nC\r\nD\r\nE\r\n");
    plattform::ZufallSkript zufall{0.0, 0.2, 0.4, 0.6, 0.8, 0.8, 0.6, 0.4, 0.2, 0.0};
    plattform::ZufallSetzen(&zufall);
    forms::Show<frmMenü>();
    EXPECT_EQ(spiel().Firmennamen[1], "A");
    EXPECT_EQ(spiel().Firmennamen[5], "E");
    forms::Unload<frmMenü>(); // shows the closing window
    forms::Unload<frmEnde>();
    forms::Show<frmMenü>();
    EXPECT_EQ(spiel().Firmennamen[1], "E");
    EXPECT_EQ(Namen(), (std::set<std::string>{"A", "B", "C", "D", "E"}));
    plattform::ZufallSetzen(nullptr);

    forms::IfLoaded<frmMenü>()->cmdNeu_Click();
    EXPECT_EQ(spiel().Firmennamen[1], "E");
}

TEST_F(Menütest, NewGameSetsTheStartValuesWritesTheFilesAndHandsOverToTheNewGameWindow) {
    for (const char* d : {"handel.lst", "meldung.lst", "überlauf.lst", "überrest.lst"})
        ordner.Schreiben(d, "x\r\n");
    forms::Show<frmMenü>()->cmdNeu_Click();
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmEnde>(), nullptr) << "handing over to a game does not end the program";
    ASSERT_NE(forms::IfLoaded<frmNeu>(), nullptr);
    EXPECT_EQ(spiel().Geld, 200000);
    EXPECT_EQ(laufzeit().Rückkehrstatus, 2);
    for (const char* d : {"handel.lst", "meldung.lst", "überlauf.lst", "überrest.lst"})
        EXPECT_EQ(ordner.Lesen(d), "") << d;
    for (int k = 1; k <= 5; ++k) {
        const std::string kurs = ordner.Lesen("kurse" + std::to_string(k) + ".lst");
        ASSERT_GE(kurs.size(), 4u);
        EXPECT_EQ(kurs.substr(kurs.size() - 2), "\r\n");
        const int wert = std::stoi(kurs);
        EXPECT_TRUE(wert >= 11 && wert <= 240) << kurs;
        EXPECT_EQ(wert, spiel().Kursverlauf[k][1]);
    }
}

TEST_F(Menütest, ALoadThatLoadsNothingKeepsTheMenuOpen) {
    frmMenü* menü = forms::Show<frmMenü>();
    menü->cmdLaden_Click(); // the dialog cancelled
    EXPECT_EQ(skript().Dateidialoge.size(), 1u);
    EXPECT_TRUE(skript().Meldungen.empty());
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), menü);
    EXPECT_EQ(menü->Tag, 0);
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
}

TEST_F(Menütest, ALoadedGameShowsTheMainWindowAndClosesTheMenuWithoutEnding) {
    SpielLadenSetzen([] { forms::Load<frmHaupt>(); });
    forms::Show<frmMenü>()->cmdLaden_Click();
    ASSERT_NE(forms::IfLoaded<frmHaupt>(), nullptr);
    EXPECT_TRUE(forms::IfLoaded<frmHaupt>()->isVisible());
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmEnde>(), nullptr);
}

TEST_F(Menütest, HighScoresOpenFromTheMenuAndCloseWithIt) {
    forms::Show<frmMenü>()->cmdPunkte_Click();
    ASSERT_NE(forms::IfLoaded<frmPunkte>(), nullptr);
    forms::IfLoaded<frmMenü>()->cmdSpielbeenden_Click();
    EXPECT_EQ(forms::IfLoaded<frmPunkte>(), nullptr);
    EXPECT_NE(forms::IfLoaded<frmEnde>(), nullptr);
}

TEST_F(Menütest, TheNewGameWindowGoesBackToTheMenuOnlyByEscOrBack) {
    for (bool esc : {true, false}) {
        frmNeu* neu = forms::Show<frmNeu>();
        if (esc)
            QTest::keyClick(neu->cmdKartewählen, Qt::Key_Escape);
        else
            neu->cmdZurück_Click();
        EXPECT_EQ(forms::IfLoaded<frmNeu>(), nullptr);
        EXPECT_NE(forms::IfLoaded<frmMenü>(), nullptr);
        forms::AlleEntladen();
    }
    EXPECT_FALSE(forms::Show<frmNeu>()->cmdNeueKarteerstellen->isEnabled());
    forms::IfLoaded<frmNeu>()->cmdKartewählen_Click();
    EXPECT_NE(forms::IfLoaded<frmKartewählen>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_EQ(laufzeit().NeuWeiter, 0);
}

TEST_F(Menütest, TheRandomMapStartsAGameOnAPlayableMap) {
    KatalogSchreiben(ordner.Pfad(), Katalog({Testkarte("Leer", 15, 10), Spielbarkarte("Insel")}));
    plattform::ZufallSkript zufall{0.2, 0.7};
    plattform::ZufallSetzen(&zufall);
    forms::Show<frmNeu>()->cmdZufälligeKarte_Click();
    EXPECT_EQ(zufall.Übrig(), 0u);
    EXPECT_EQ(spiel().Kartenname, "Insel");
    frmHaupt* haupt = forms::IfLoaded<frmHaupt>();
    ASSERT_NE(haupt, nullptr);
    EXPECT_TRUE(haupt->Steuerelemente().cmdFAM[1]->isEnabled());
    EXPECT_FALSE(haupt->Steuerelemente().cmdFAS[2]->isEnabled());
    EXPECT_EQ(spiel().FeindAktiv[1], 1);
    EXPECT_EQ(forms::IfLoaded<frmNeu>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_EQ(laufzeit().NeuWeiter, 0);
}

TEST_F(Menütest, ARandomMapFromACatalogueWithoutAPlayableMapIsRefusedWithAMessage) {
    KatalogSchreiben(ordner.Pfad(), Katalog({Testkarte("Leer", 15, 10)}));
    frmNeu* neu = forms::Show<frmNeu>();
    neu->cmdZufälligeKarte_Click();
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen.front().Text, KeineSpielbareKarteText);
    EXPECT_EQ(forms::IfLoaded<frmNeu>(), neu);
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
}
