// The score sheet as the end check shows it: the count-up, "Fertig" with the bonus, printing, the
// info line, and the high-score line written whichever way the sheet closes.

#include "Testumgebung.h"

#include "forms/Druck.h"
#include "forms/Register.h"
#include "main/frmHaupt.h"
#include "savegame/Code.h"
#include "services/Meldungen.h"
#include "shell/Punkteliste.h"
#include "shell/frmPunktewertung.h"
#include "state/Spielzustand.h"

namespace {

class Wertungsfenster : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        spiel() = Spielzustand();
        spiel().Runde = 271;                     // 10 points
        spiel().Geld = 3000;                     // 3 points
        spiel().Lagerbestand[Ware::Waggons] = 1; // 10 points
        ordner.Schreiben("punkte.lst", "");
        ordner.Schreiben("überrest.lst", "");
        haupt = forms::Load<frmHaupt>();
    }
    // Shows the sheet modally and runs the script on it.
    void Zeigen(std::function<void(frmPunktewertung&)> skriptFürFenster) {
        skript().ModalSkripte.push_back(
            [s = std::move(skriptFürFenster)](forms::Form& f) { s(static_cast<frmPunktewertung&>(f)); });
        forms::ShowModal<frmPunktewertung>();
    }
    frmHaupt* haupt = nullptr;
};

} // namespace

TEST_F(Wertungsfenster, CountsUpCategoryByCategoryAndShowsTheTotalWithoutTheBonus) {
    ordner.Schreiben("überrest.lst", "R:1\r\n");
    skript().Eingaben.push_back("Spieler");
    Zeigen([](frmPunktewertung& f) {
        f.Timer_Timer();
        EXPECT_EQ(f.Zähler[1]->text(), "1");
        f.Timer_Timer();
        f.Timer_Timer();
        EXPECT_EQ(f.Zähler[1]->text(), "3");
        f.Timer_Timer();
        EXPECT_EQ(f.Zähler[2]->text(), "1");
        for (int i = 0; i < 9 + 7 + 10; ++i) f.Timer_Timer();
        EXPECT_EQ(f.Zähler[10]->text(), "10");
        EXPECT_FALSE(f.Timer->isActive());
        EXPECT_EQ(f.lblSumme->text(), "23") << "the count-up never shows the bonus";
        f.cmdFertig_Click();
        EXPECT_EQ(f.lblSumme->text(), "23 (Bonus)");
        f.close();
    });
    EXPECT_TRUE(meldungen().Leer()) << "the close box queues nothing";
    EXPECT_EQ(PunktelisteLesen(), (std::vector<std::string>{"    23: Spieler (Bonus)"}));
}

TEST_F(Wertungsfenster, FinishedAtOnceByFertigAndOkQueuesTheScoreBeforeTheNameQuestion) {
    Zeigen([this](frmPunktewertung& f) {
        f.cmdFertig_Click();
        EXPECT_EQ(f.Zähler[2]->text(), "10");
        EXPECT_EQ(f.Zähler[5]->text(), "0");
        EXPECT_EQ(f.lblSumme->text(), "23");
        f.cmdOK_Click();
        EXPECT_EQ(meldungen().Alle(), (std::vector<std::string>{"Sie haben 23 Punkte erreicht!"}));
    });
    ASSERT_EQ(skript().Fragen.size(), 1u);
    EXPECT_EQ(skript().Fragen.front(),
              (std::pair<std::string, std::string>{"Geben Sie Ihren Namen ein.", "Namen eingeben."}));
    EXPECT_EQ(PunktelisteLesen(), (std::vector<std::string>{"    23: "}));
}

TEST_F(Wertungsfenster, APictureClickExplainsItsCategoryInTheMainWindow) {
    Zeigen([this](frmPunktewertung& f) {
        f.Picture_Click(10);
        EXPECT_EQ(haupt->Steuerelemente().lblInfo->text(),
                  "Wertung der Transportkapazität (Anzahl der Waggons)");
    });
}

TEST_F(Wertungsfenster, PrintsTheComputedPointsOrWithNoPrinterWritesThemAsPdf) {
    const std::string pdf = (ordner / "Wertung").string();
    Zeigen([&](frmPunktewertung& f) {
        f.cmdDrucken_Click();
        skript().DruckerVorhanden = false;
        skript().Antworten = {plattform::Antwort::Ja};
        skript().Dateinamen = {pdf};
        f.cmdDrucken_Click();
    });
    ASSERT_EQ(skript().Drucke.size(), 1u);
    const auto& d = skript().Drucke.front();
    EXPECT_EQ(d.Schrift, "Courier New");
    EXPECT_EQ(d.Punkte, 12);
    EXPECT_EQ(d.RandTwips, 600);
    EXPECT_EQ(d.Zeilen.back(), "Gesamte Punkte                      : 23");
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen.front().Text, forms::KeinDruckerFrage);
    EXPECT_EQ(ordner.Lesen("Wertung.pdf").substr(0, 5), "%PDF-");
}
