// Start-up and closing: the required files, the working files, the splash and closing windows.

#include "Kartenbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "services/Arbeitsdateien.h"
#include "shell/Start.h"
#include "shell/Startdateien.h"
#include "shell/frmEnde.h"
#include "shell/frmMenü.h"
#include "shell/frmStart.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include "platform/Zufall.h"

#include <filesystem>

namespace {

class Startfenster : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        PflichtdateienAnlegen(ordner.Pfad());
        for (auto name : Arbeitsdateien) ordner.Schreiben(std::string(name), "vom letzten Lauf\r\n");
    }
    // The splash as Main shows it, with its one timer tick run at once.
    void Starten() {
        Main();
        frmStart* f = forms::IfLoaded<frmStart>();
        ASSERT_NE(f, nullptr);
        f->Timer_Timer();
    }
};

} // namespace

TEST(Pflichtdateien, TheFirstMissingOneInTheFixedOrderIsNamedByItsFullPath) {
    Testordner ordner;
    PflichtdateienAnlegen(ordner.Pfad());
    EXPECT_EQ(FehlendePflichtdatei(), std::nullopt);
    // Names are matched without regard to case.
    std::filesystem::rename(ordner / "tarvo.lumo", ordner / "Tarvo.lumo");
    EXPECT_EQ(FehlendePflichtdatei(), std::nullopt);

    std::filesystem::remove(ordner / "sonderer.lst");
    std::filesystem::remove(ordner / "karten.lst");
    EXPECT_EQ(FehlendePflichtdatei(), ordner / "karten.lst");
    EXPECT_EQ(
        FehlendeDateiText(ordner / "karten.lst"),
        "Die Datei " + (ordner / "karten.lst").string() +
            " konnte nicht gefunden werden. Diese wird zum ausführen von Tarvo benötigt und muss sich im "
            "selben Verzeichnis wie die Tarvo.exe befinden!");
}

TEST_F(Startfenster, AllFilesPresentTicksTheFourStepsOpensTheMenuAndClosesTheSplash) {
    Starten();
    EXPECT_TRUE(skript().Meldungen.empty());
    EXPECT_EQ(laufzeit().Plattform, 2);
    EXPECT_NE(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmStart>(), nullptr);
    for (auto name : Arbeitsdateien) {
        ASSERT_TRUE(std::filesystem::exists(ordner / std::string(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(ordner / std::string(name)), 0u) << name;
    }
}

TEST_F(Startfenster, TheSplashCarriesTheVersionAndStaysOffTopOnPlatformTwo) {
    Main();
    frmStart* f = forms::IfLoaded<frmStart>();
    EXPECT_EQ(f->lblTarvo->text(), "Tarvo v1.3 wird geladen!");
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Startfenster, AMissingCatalogueStopsTheProgramAndLeavesTheWorkingFiles) {
    std::filesystem::remove(ordner / "karten.lst");
    std::filesystem::remove(ordner / "punkte.lst");
    Main();
    EXPECT_THROW(forms::IfLoaded<frmStart>()->Timer_Timer(), ProgrammBeendet);
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    const auto& m = skript().Meldungen.front();
    EXPECT_EQ(m.Text, FehlendeDateiText(ordner / "karten.lst"));
    EXPECT_EQ(m.Titel, "Datei nicht gefunden!");
    EXPECT_EQ(m.Symbol, plattform::Symbol::Stopp);
    EXPECT_EQ(ordner.Lesen("handel.lst"), "vom letzten Lauf\r\n");
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
}

// Without this check the game would run with blank buttons and placeholder tiles.
TEST_F(Startfenster, ABrokenPictureContainerIsToldAndTheProgramEnds) {
    std::vector<int32_t> ohne36 = BenötigteBilder();
    std::erase(ohne36, 36);
    BildcontainerAnlegen(ordner.Pfad(), ohne36, "tarvo.lumo");
    const std::string ohneBild = ordner.Lesen("tarvo.lumo");
    BildcontainerAnlegen(ordner.Pfad(), BenötigteBilder(), "tarvo.lumo");
    const std::string ganz = ordner.Lesen("tarvo.lumo");
    std::string überDasEnde = ganz;
    const size_t eintrag = überDasEnde.rfind("#000010310");
    const std::string ende = std::to_string(ganz.size() + 2);
    überDasEnde.replace(eintrag + 20, 10, std::string(10 - ende.size(), '0') + ende);

    struct Fall {
        std::string container;
        std::string grund;
    } fälle[] = {
        {ohneBild, "Bild 36 fehlt."},
        {ganz.substr(0, ganz.size() / 2), "vermutlich ist die Datei unvollständig."},
        {überDasEnde, "Der Eintrag von Bild 10310 liegt nicht innerhalb der Datei."},
    };
    for (const Fall& f : fälle) {
        skript().Zurücksetzen();
        ordner.Schreiben("tarvo.lumo", f.container);
        Main();
        EXPECT_THROW(forms::IfLoaded<frmStart>()->Timer_Timer(), ProgrammBeendet);
        ASSERT_EQ(skript().Meldungen.size(), 1u) << f.grund;
        const auto& m = skript().Meldungen.front();
        EXPECT_EQ(m.Titel, "Datei fehlerhaft!");
        EXPECT_EQ(m.Symbol, plattform::Symbol::Stopp);
        EXPECT_NE(m.Text.find((ordner / "tarvo.lumo").string() + " ist beschädigt: "), std::string::npos);
        EXPECT_NE(m.Text.find(f.grund), std::string::npos) << m.Text;
        EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
        forms::AlleEntladen();
    }
}

TEST_F(Startfenster, ACompanyListWithTooFewNamesStopsAtStartUpInsteadOfDrawingForEver) {
    ordner.Schreiben("firmen.lst", "6\r\nA\r\nB\r\nA\r\nC\r\nD\r\nC\r\n");
    Main();
    EXPECT_THROW(forms::IfLoaded<frmStart>()->Timer_Timer(), ProgrammBeendet);
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen.front().Titel, "Datei fehlerhaft!");
    EXPECT_NE(skript().Meldungen.front().Text.find((ordner / "firmen.lst").string()), std::string::npos);
    EXPECT_NE(skript().Meldungen.front().Text.find("nur 4 verschiedene"), std::string::npos);
}

TEST_F(Startfenster, AFolderThatCannotBeWrittenStopsWithAClearMessage) {
    // A directory where a working file should be cannot be opened for writing.
    std::filesystem::remove(ordner / "meldung.lst");
    std::filesystem::create_directory(ordner / "meldung.lst");
    Main();
    EXPECT_THROW(forms::IfLoaded<frmStart>()->Timer_Timer(), ProgrammBeendet);
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_EQ(skript().Meldungen.front().Text, NichtSchreibbarText(ordner / "meldung.lst"));
}

TEST_F(Startfenster, QuittingShowsTheClosingWindowWhichDeletesTheWorkingFilesAndEnds) {
    Starten();
    ordner.Schreiben("temp.bmp", "BM");
    ordner.Schreiben("spiel.sav", "x");
    std::filesystem::remove(ordner / "kurse3.lst"); // removed by hand: the others still go
    forms::IfLoaded<frmMenü>()->cmdSpielbeenden_Click();
    frmEnde* ende = forms::IfLoaded<frmEnde>();
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(ende->lblTarvo->text(), "Tarvo v1.3 wird beendet!");
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_THROW(ende->Timer_Timer(), ProgrammBeendet);
    for (auto name : Arbeitsdateien)
        EXPECT_FALSE(std::filesystem::exists(ordner / std::string(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(ordner / "temp.bmp"));
    for (const char* bleibt : {"punkte.lst", "sonderer.lst", "karten.lst", "spiel.sav"})
        EXPECT_TRUE(std::filesystem::exists(ordner / bleibt)) << bleibt;
}

TEST(NeuesSpiel, EmptiesTheListsAndWritesOneFirstPricePerCompany) {
    Testordner ordner;
    for (auto name : Arbeitsdateien) ordner.Schreiben(std::string(name), "alt\r\nalt\r\n");
    Spielzustand s;
    Laufzeit l;
    plattform::ZufallSkript zufall{0.0, 0.999, 0.5, 0.1, 0.25};
    NeuesSpielStartwerte(s, l, zufall);
    NeuesSpielDateienSchreiben(s);
    for (const char* leer : {"handel.lst", "meldung.lst", "überlauf.lst", "überrest.lst"})
        EXPECT_EQ(ordner.Lesen(leer), "") << leer;
    const char* kurse[] = {"11\r\n", "240\r\n", "126\r\n", "34\r\n", "68\r\n"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(ordner.Lesen("kurse" + std::to_string(k) + ".lst"), kurse[k - 1]);
}
