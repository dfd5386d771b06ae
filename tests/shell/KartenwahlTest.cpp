// The map choice window: its lists, the selection across them, the size info, the three refusals,
// a faulty entry, the preview, the start and the way back.

#include "Kartenbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "main/Abteilungsanschlüsse.h"
#include "main/frmHaupt.h"
#include "map/frmÜbersicht.h"
#include "shell/frmKartewählen.h"
#include "shell/frmMenü.h"
#include "shell/frmNeu.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QTest>

namespace {

class Kartenwahl : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        AbteilungsfensterAnschließen();
        spiel() = Spielzustand();
        laufzeit() = Laufzeit();
        std::string text = Katalog({
            Spielbarkarte("insel"),
            Testkarte("Ohne Feind", 15, 10, {{2, 2, Eigen(310)}}),
            Testkarte("Ohne Hauptstadt", 16, 12, {{2, 2, Feindland(4)}}, Kartenart::Selbstgemacht),
            Testkarte("Leer", 15, 10, {}, Kartenart::Selbstgemacht),
            Spielbarkarte("Archipel", Kartenart::Selbstgemacht),
        });
        text += "##Kaputt\r\n15\r\n10\r\n0\r\n01201\r\n";
        KatalogSchreiben(ordner.Pfad(), text);
        fenster = forms::Show<frmKartewählen>();
    }
    void Wählen(QListWidget* liste, const QString& name) {
        auto treffer = liste->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << name.toStdString();
        liste->setCurrentItem(treffer.front());
    }
    std::vector<std::string> Texte(QListWidget* liste) {
        std::vector<std::string> t;
        for (int i = 0; i < liste->count(); ++i) t.push_back(liste->item(i)->text().toStdString());
        return t;
    }
    frmKartewählen* fenster = nullptr;
};

} // namespace

TEST_F(Kartenwahl, ListsTheStandardAndSelfMadeMapsSortedRegardlessOfCase) {
    EXPECT_EQ(Texte(fenster->lstSK), (std::vector<std::string>{"insel", "Kaputt", "Ohne Feind"}));
    EXPECT_EQ(Texte(fenster->lstSkK), (std::vector<std::string>{"Archipel", "Leer", "Ohne Hauptstadt"}));
    for (auto* k : {fenster->cmdKartebearbeiten, fenster->cmdKartelöschen, fenster->cmdKarteexportieren,
                    fenster->cmdKarteimportieren})
        EXPECT_FALSE(k->isEnabled());
}

TEST_F(Kartenwahl, OnlyOneEntryOfTheTwoListsIsSelectedAndItsSizeIsShown) {
    Wählen(fenster->lstSK, "Ohne Feind");
    EXPECT_EQ(fenster->lblB->text(), "15");
    Wählen(fenster->lstSkK, "Ohne Hauptstadt");
    EXPECT_TRUE(fenster->lstSK->selectedItems().isEmpty());
    EXPECT_EQ(fenster->lblB->text(), "16");
    EXPECT_EQ(fenster->lblH->text(), "12");
    EXPECT_EQ(spiel().Kartenname, "Ohne Hauptstadt");
}

TEST_F(Kartenwahl, RefusesByHelpTopicAndStaysOpen) {
    struct Fall {
        QListWidget* liste;
        const char* karte;
        const char* thema;
    };
    spiel().Kartenname = "insel"; // a map of an earlier game is no selection
    fenster->cmdKartestarten_Click();
    for (const Fall& f : {Fall{fenster->lstSK, "Ohne Feind", "Kein Feind"},
                          Fall{fenster->lstSkK, "Ohne Hauptstadt", "Keine Hauptstadt"},
                          Fall{fenster->lstSkK, "Leer", "Kein Feind"}}) {
        Wählen(f.liste, f.karte);
        fenster->cmdKartestarten_Click();
    }
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Keine Karte angewählt", "Kein Feind",
                                                                "Keine Hauptstadt", "Kein Feind"}));
    EXPECT_EQ(forms::IfLoaded<frmKartewählen>(), fenster);
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
}

TEST_F(Kartenwahl, AFaultyEntryIsRefusedWithItsReason) {
    Wählen(fenster->lstSK, "Kaputt");
    fenster->cmdKartestarten_Click();
    ASSERT_EQ(skript().Meldungen.size(), 1u);
    EXPECT_NE(skript().Meldungen.front().Text.find("Kaputt"), std::string::npos);
    EXPECT_NE(skript().Meldungen.front().Text.find("zu kurz"), std::string::npos);
    EXPECT_TRUE(skript().Hilfethemen().empty());
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
}

TEST_F(Kartenwahl, ThePreviewShowsAnyMapAndAFreshStartStillChecksTheCapital) {
    fenster->cmdÜbersichtanzeigen_Click();
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Keine Karte angewählt"}));
    Wählen(fenster->lstSK, "insel");
    fenster->cmdÜbersichtanzeigen_Click();
    frmÜbersicht* vorschau = forms::IfLoaded<frmÜbersicht>();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_EQ(vorschau->picÜbersicht->pixmap().size(), QSize(30, 20));
    Wählen(fenster->lstSkK, "Leer"); // no enemy, no capital: the preview shows it all the same
    fenster->cmdÜbersichtanzeigen_Click();
    EXPECT_NE(forms::IfLoaded<frmÜbersicht>(), nullptr);
    Wählen(fenster->lstSkK, "Ohne Hauptstadt");
    fenster->cmdÜbersichtanzeigen_Click();
    EXPECT_EQ(forms::IfLoaded<frmÜbersicht>()->picÜbersicht->pixmap().size(), QSize(32, 24));
    fenster->cmdKartestarten_Click();
    EXPECT_EQ(skript().Hilfethemen().back(), "Keine Hauptstadt");
}

TEST_F(Kartenwahl, StartingAMapOpensTheMainWindowAndKeepsThePreviewOpen) {
    Wählen(fenster->lstSkK, "Archipel");
    fenster->cmdÜbersichtanzeigen_Click();
    fenster->cmdKartestarten_Click();
    frmHaupt* haupt = forms::IfLoaded<frmHaupt>();
    ASSERT_NE(haupt, nullptr);
    EXPECT_EQ(spiel().Kartenname, "Archipel");
    EXPECT_TRUE(haupt->Steuerelemente().cmdFAM[1]->isEnabled());
    for (int e = 2; e <= 5; ++e) {
        EXPECT_FALSE(haupt->Steuerelemente().cmdFAM[e]->isEnabled()) << e;
        EXPECT_FALSE(haupt->Steuerelemente().cmdFAS[e]->isEnabled()) << e;
        EXPECT_EQ(spiel().FeindAktiv[e], 0);
    }
    EXPECT_EQ(spiel().Feindeinheiten[Einheitentyp::Artillerie][1], 6);
    EXPECT_EQ(forms::IfLoaded<frmKartewählen>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmNeu>(), nullptr);
    EXPECT_NE(forms::IfLoaded<frmÜbersicht>(), nullptr);
}

TEST_F(Kartenwahl, DoubleClickStartsEnterPressesStartAndEscGoesBack) {
    Wählen(fenster->lstSK, "Ohne Feind");
    QTest::keyClick(fenster->lstSK, Qt::Key_Return);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Kein Feind"}));

    auto* insel = fenster->lstSK->findItems("insel", Qt::MatchExactly).front();
    fenster->lstSK->setCurrentItem(insel);
    emit fenster->lstSK->itemDoubleClicked(insel);
    EXPECT_NE(forms::IfLoaded<frmHaupt>(), nullptr);
    forms::AlleEntladen();

    fenster = forms::Show<frmKartewählen>();
    QTest::keyClick(fenster->lstSkK, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmKartewählen>(), nullptr);
    EXPECT_NE(forms::IfLoaded<frmNeu>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmMenü>(), nullptr);
}

// A catalogue written in a Windows code page: the row shows a replacement character, but the
// choice still finds the entry by the bytes it has in the file.
TEST_F(Kartenwahl, ANameInAnotherCodePageCanBeChosenAndStarted) {
    forms::AlleEntladen();
    const std::string name = "Gro\xDF"
                             "e K\xFC"
                             "ste";
    KatalogSchreiben(ordner.Pfad(), Katalog({Spielbarkarte(name)}));
    fenster = forms::Show<frmKartewählen>();
    ASSERT_EQ(fenster->lstSK->count(), 1);
    EXPECT_EQ(fenster->lstSK->item(0)->text(), QString::fromStdString(name));
    fenster->lstSK->setCurrentRow(0);
    EXPECT_EQ(fenster->lblB->text(), "15");
    fenster->cmdKartestarten_Click();
    EXPECT_TRUE(skript().Meldungen.empty());
    EXPECT_NE(forms::IfLoaded<frmHaupt>(), nullptr);
    EXPECT_EQ(spiel().Kartenname, name);
}
