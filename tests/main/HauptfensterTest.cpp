// The main window: its start-up, the stock panel, the mini map, the settings, the menus, leaving
// the game, the attack buttons and the turn end through the window.

#include "Fensterspiel.h"
#include "Spielaufbau.h"
#include "Testumgebung.h"

#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Twips.h"
#include "main/Abteilungsanschlüsse.h"
#include "main/LaufLineAnzeige.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "map/Uebersicht.h"
#include "map/frmKarte.h"
#include "military/frmSEM.h"
#include "military/frmStatistik.h"
#include "platform/Programmordner.h"
#include "savegame/Code.h"
#include "services/Meldungen.h"
#include "shell/Kartenleser.h"
#include "shell/SpielBeginnen.h"
#include "shell/Spielladen.h"
#include "shell/Startdateien.h"
#include "shell/frmGewonnen.h"
#include "shell/frmInfo.h"
#include "shell/frmMenü.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <QPointer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

class Hauptfenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        ordner.Schreiben("firmen.lst", "5\r\nAlpha\r\nBeta\r\nGamma\r\nDelta\r\nEpsilon\r\n");
        FensterspielEinrichten(ordner, NeuesTestspiel());
        AbteilungsfensterAnschließen();
        plattform::ZufallSetzen(&zufall);
    }
    void TearDown() override {
        Fenstertest::TearDown();
        plattform::ZufallSetzen(nullptr);
        SpielLadenSetzen({});
    }
    frmHaupt* Öffnen() { return forms::Show<frmHaupt>(); }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }

    plattform::Uhrzufall zufall{11};
};

} // namespace

TEST_F(Hauptfenstertest, ANewGameShowsMoneyTurnMarksAndTheDesignSettings) {
    frmHaupt* h = Öffnen();
    EXPECT_EQ(h->Caption(), "Tarvo: Haupt - Menü");
    EXPECT_EQ(Text(h->Steuerelemente().lblG), "200000");
    EXPECT_EQ(Text(h->Steuerelemente().lblR), "1");
    EXPECT_EQ(Text(h->Steuerelemente().lblInfo), "");
    for (QLabel* mark : h->Steuerelemente().imgHaupt) EXPECT_FALSE(mark->pixmap().isNull());
    EXPECT_TRUE(h->Steuerelemente().CheckAS->isChecked());
    EXPECT_TRUE(h->Steuerelemente().txtAS->isEnabled());
    EXPECT_EQ(h->Steuerelemente().txtAS->text(), "5");
    EXPECT_FALSE(h->Steuerelemente().CheckKH->isChecked());
    EXPECT_FALSE(h->Hintergrundbild().isNull());
    EXPECT_EQ(h->Steuerelemente().SliderLLG->value(), 2);
    EXPECT_EQ(Text(h->Steuerelemente().lblLLG), "Normal");
    EXPECT_EQ(h->Steuerelemente().Timer->interval(), 100);
    EXPECT_TRUE(h->Steuerelemente().Timer->isActive());
    for (QWidget* aus : std::initializer_list<QWidget*>{
             h->Steuerelemente().cmd, h->Steuerelemente().cmdBE, h->Steuerelemente().cmdKarte,
             h->Steuerelemente().CheckKG, h->Steuerelemente().CheckKM})
        EXPECT_FALSE(aus->isEnabled());
    EXPECT_EQ(h->Steuerelemente().Feindfarben[3], "rot");
}

TEST_F(Hauptfenstertest, WithoutAutosaveAndBackgroundTheBoxesStayUntickedButTheIntervalShows) {
    spiel().AutoSpeichern = 0;
    spiel().AutoSpeichernIntervall = 7;
    spiel().Hintergrund = 0;
    frmHaupt* h = Öffnen();
    EXPECT_FALSE(h->Steuerelemente().CheckAS->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{h->Steuerelemente().lblAS1, h->Steuerelemente().txtAS,
                                                      h->Steuerelemente().lblAS2})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(h->Steuerelemente().txtAS->text(), "7");
    EXPECT_TRUE(h->Hintergrundbild().isNull());
    EXPECT_FALSE(h->Steuerelemente().CheckKH->isChecked());
    EXPECT_EQ(spiel().AutoSpeichern, 0);
}

TEST_F(Hauptfenstertest, TheStockPanelShowsStocksAndAnswersClicksWithWordsAndFoodFigures) {
    spiel().Lagerbestand[Ware::Stahl] = -3;
    spiel().Lagerbestand[Ware::Getreide] = 12;
    spiel().Nahrungsbedarf[Nahrungsart::Getreide] = 7;
    spiel().Transport[Transportgut::Getreide] = 0;
    spiel().Lagerbestand[Ware::Fisch] = 0;
    spiel().Nahrungsbedarf[Nahrungsart::Fisch] = 0;
    spiel().Transport[Transportgut::Fisch] = 2;
    frmHaupt* h = Öffnen();
    EXPECT_EQ(Text(h->Steuerelemente().lblWare(Ware::Stahl)), "-3");
    EXPECT_EQ(Text(h->Steuerelemente().lblWare(Ware::Getreide)), "12");

    struct Fall {
        Ware ware;
        const char* wort;
    };
    for (const Fall f :
         {Fall{Ware::Baumwolle, "Baumwolle"}, Fall{Ware::Möbel, "Möbel"}, Fall{Ware::Waffen, "Waffe"},
          Fall{Ware::Pferde, "Pferd"}, Fall{Ware::Nahrungsmittel, "Nahrungsmittel"}}) {
        QTest::mouseClick(h->Steuerelemente().picWare(f.ware), Qt::LeftButton);
        EXPECT_EQ(Text(h->Steuerelemente().lblInfo), f.wort);
    }
    QTest::mouseClick(h->Steuerelemente().lblWare(Ware::Getreide), Qt::LeftButton);
    EXPECT_EQ(Text(h->Steuerelemente().lblInfo), "Benötigt: 7; Transport: 0; auf Lager: 12");
    QTest::mouseClick(h->Steuerelemente().lblWare(Ware::Fisch), Qt::LeftButton);
    EXPECT_EQ(Text(h->Steuerelemente().lblInfo), "Benötigt: 0; Transport: 2; auf Lager: 0");
    QTest::mouseClick(h->Steuerelemente().lblWare(Ware::Stahl), Qt::LeftButton); // no food: no answer
    EXPECT_EQ(Text(h->Steuerelemente().lblInfo), "Benötigt: 0; Transport: 2; auf Lager: 0");

    spiel().Lagerbestand[Ware::Stahl] = 8;
    h->LagerbeständeAktualisieren();
    EXPECT_EQ(Text(h->Steuerelemente().lblWare(Ware::Stahl)), "8");
    h->LagerpanelZeigen(false);
    for (size_t i = 0; i < h->Steuerelemente().Lagerbilder.size(); ++i) {
        EXPECT_TRUE(h->Steuerelemente().Lagerbilder[i]->isHidden());
        EXPECT_TRUE(h->Steuerelemente().Lagerzahlen[i]->isHidden());
    }
    EXPECT_FALSE(h->Steuerelemente().cmdRundebeenden->isHidden());
}

TEST_F(Hauptfenstertest, TheMiniMapHasAPixelPerFieldInItsKindsColourOnAPanelAtTheRightEdge) {
    spiel().Kartenfelder[2][1] = 99999; // no field value: black
    frmHaupt* h = Öffnen();
    const QImage& bild = h->Steuerelemente().picKarte->Bild;
    ASSERT_EQ(bild.size(), QSize(15, 10));
    const Uebersicht farben(spiel());
    const int32_t bgr = *farben.Farbe(spiel().Kartenfelder[8][5]);
    EXPECT_EQ(bild.pixel(7, 4), qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16));
    EXPECT_EQ(bild.pixel(1, 0), qRgb(0, 0, 0));
    const QRect panel = h->Steuerelemente().cmdKarte->geometry(),
                karte = h->Steuerelemente().picKarte->geometry();
    EXPECT_EQ(panel.width() - karte.width(), forms::Px(300));
    EXPECT_EQ(panel.height() - karte.height(), forms::Px(600));
    EXPECT_EQ(karte.width() - 2 * 2, 15);
    EXPECT_EQ(forms::Tw(panel.right() + 1), h->WidthTwips());
    EXPECT_EQ(h->Steuerelemente().fraKarte->y(), karte.bottom() + 1 + forms::Px(105));

    // A colour changed in the editor shows at the next drawing.
    spiel().Übersichtsfarbe[0] = 0x0000FF; // Land, pure red
    h->Übersichtgenerieren();
    EXPECT_EQ(h->Steuerelemente().picKarte->Bild.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(Hauptfenstertest, TheIntervalBoxTakesTheNearestWholeNumberFromOneTo32767) {
    frmHaupt* h = Öffnen();
    struct Fall {
        const char* eingabe;
        const char* danach;
        int16_t intervall;
    };
    for (const Fall f : {Fall{"0", "1", 1}, Fall{"-3", "1", 1}, Fall{"", "1", 1}, Fall{"2.5", "2.5", 2},
                         Fall{"3.5", "3.5", 4}, Fall{"12 Runden", "12 Runden", 12},
                         Fall{"40000", "32767", 32767}, Fall{"99999999999999999999", "32767", 32767}}) {
        h->Steuerelemente().txtAS->setText(f.eingabe);
        h->txtAS_LostFocus();
        EXPECT_EQ(h->Steuerelemente().txtAS->text().toStdString(), f.danach) << f.eingabe;
        EXPECT_EQ(spiel().AutoSpeichernIntervall, f.intervall) << f.eingabe;
    }
}

TEST_F(Hauptfenstertest, SettingsAutosaveBackgroundAndTickerSpeed) {
    frmHaupt* h = Öffnen();
    spiel().AutoSpeichernZähler = 3;
    h->Steuerelemente().CheckAS->click();
    EXPECT_EQ(spiel().AutoSpeichern, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{h->Steuerelemente().lblAS1, h->Steuerelemente().txtAS,
                                                      h->Steuerelemente().lblAS2})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(h->Steuerelemente().txtAS->text(), "5");
    EXPECT_EQ(spiel().AutoSpeichernIntervall, 5);
    EXPECT_EQ(spiel().AutoSpeichernZähler, 3);
    h->Steuerelemente().CheckAS->click();
    EXPECT_EQ(spiel().AutoSpeichern, 1);
    EXPECT_TRUE(h->Steuerelemente().txtAS->isEnabled());

    h->Steuerelemente().CheckKH->click();
    EXPECT_EQ(spiel().Hintergrund, 0);
    EXPECT_TRUE(h->Hintergrundbild().isNull());
    h->Steuerelemente().CheckKH->click();
    EXPECT_EQ(spiel().Hintergrund, 1);
    EXPECT_FALSE(h->Hintergrundbild().isNull());

    struct Fall {
        int wert, intervall;
        const char* wort;
    };
    for (const Fall f : {Fall{1, 150, "Langsam"}, Fall{3, 50, "Schnell"}, Fall{2, 100, "Normal"}}) {
        h->Steuerelemente().SliderLLG->setValue(f.wert);
        EXPECT_EQ(h->Steuerelemente().Timer->interval(), f.intervall);
        EXPECT_EQ(Text(h->Steuerelemente().lblLLG), f.wort);
        EXPECT_EQ(spiel().LaufLineTempo, f.wert);
    }
    // A loaded game's speed; a value out of range changes nothing.
    h->TempoÜbernehmen(3);
    EXPECT_EQ(h->Steuerelemente().Timer->interval(), 50);
    h->TempoÜbernehmen(0);
    EXPECT_EQ(h->Steuerelemente().SliderLLG->value(), 3);
    EXPECT_EQ(h->Steuerelemente().Timer->interval(), 50);
    EXPECT_EQ(spiel().LaufLineTempo, 3);
}

TEST_F(Hauptfenstertest, HelpKeysButtonsAndThePopUpMenus) {
    frmHaupt* h = Öffnen();
    h->Steuerelemente().cmdHilfeInhalt->click();
    h->Steuerelemente().cmdHilfeIndex->click();
    QTest::keyClick(h, Qt::Key_F1);
    QTest::mouseRelease(h->Fläche(), Qt::RightButton, {}, QPoint(300, 600));
    ASSERT_TRUE(h->Steuerelemente().mnuH->isVisible());
    h->Steuerelemente().mnuH->actions()[1]->trigger();
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Inhalt", "Index", "Haupt - Menü", "Index"}));

    QTest::keyClick(h, Qt::Key_F2);
    EXPECT_NE(forms::IfLoaded<frmInfo>(), nullptr);
    EXPECT_TRUE(skript().ModalFenster.empty()) << "F2 shows the About window modeless";
    forms::Unload<frmInfo>();
    h->Steuerelemente().cmdInfo->click();
    EXPECT_EQ(skript().ModalFenster.size(), 1u);

    QTest::mouseRelease(h->Steuerelemente().Laufanzeige->txt[4], Qt::RightButton);
    ASSERT_TRUE(h->Steuerelemente().mnuBMa->isVisible());
    h->Steuerelemente().mnuBMa->actions()[0]->trigger();
    EXPECT_NE(forms::IfLoaded<frmBMa>(), nullptr);

    // The mini map opens the map window, a second click opens it afresh.
    QTest::mouseClick(h->Steuerelemente().picKarte, Qt::LeftButton);
    QPointer<frmKarte> erste = forms::IfLoaded<frmKarte>();
    ASSERT_FALSE(erste.isNull());
    QTest::mouseClick(h->Steuerelemente().picKarte, Qt::LeftButton);
    EXPECT_TRUE(erste.isNull()) << "the old map window is closed and destroyed once the click is handled";
    EXPECT_NE(forms::IfLoaded<frmKarte>(), nullptr);
    EXPECT_FALSE(forms::SanduhrAktiv());
}

TEST_F(Hauptfenstertest, EveryTickMovesTheBoxesOnTheScreenAndColoursFourButtonsOnce) {
    frmHaupt* h = Öffnen();
    h->Steuerelemente().cmdWaren->BackColor(forms::Hellgelb);
    meldungen().Dazu("Kohle-Transport: 6");
    h->Timer_Timer();
    EXPECT_EQ(h->Steuerelemente().cmdWaren->BackColor(), forms::Hellrot);
    EXPECT_EQ(h->Steuerelemente().Laufanzeige->txt[0]->text(), "Kohle-Transport: 6");
    EXPECT_EQ(h->Steuerelemente().Laufanzeige->txt[0]->x(), forms::Px(15360 - 120));
    EXPECT_EQ(h->Steuerelemente().Laufanzeige->txt[0]->width(), forms::Px(120 * 18 + 15));
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "Kohle-Transport: 6\r\n");
    h->Steuerelemente().cmdWaren->BackColor(forms::Hellgelb);
    h->Timer_Timer();
    EXPECT_EQ(h->Steuerelemente().cmdWaren->BackColor(), forms::Hellgelb);

    meldungen().Dazu("wartet");
    h->LaufLineLeeren();
    EXPECT_TRUE(meldungen().Leer());
    EXPECT_EQ(h->Steuerelemente().Laufanzeige->txt[0]->text(), "");
    EXPECT_EQ(h->Steuerelemente().Laufanzeige->txt[0]->x(), forms::Px(15360));
    EXPECT_EQ(ordner.Lesen("meldung.lst"), "Kohle-Transport: 6\r\n");
}

// ---- Leaving the game ----

TEST_F(Hauptfenstertest, TheCloseBoxGoesByTheReturnState) {
    struct Fall {
        int16_t rückkehr;
        Spielstand spielstatus;
        std::optional<plattform::Antwort> antwort; // the quit question, when it is asked
        bool geschlossen;
    };
    const Fall fälle[] = {
        {0, Spielstand::Läuft, plattform::Antwort::Nein, false}, // a loaded game: asked, No keeps it
        {0, Spielstand::Läuft, plattform::Antwort::Ja, true},    // Yes: the menu, and the window closes
        {2, Spielstand::Läuft, std::nullopt, false},             // a game started new: nothing happens
        {1, Spielstand::Läuft, std::nullopt, true},              // the program closes it itself
        {0, Spielstand::Vorbei, std::nullopt, true},             // a game that is over closes without asking
    };
    for (const Fall& f : fälle) {
        frmHaupt* h = Öffnen();
        forms::Show<frmSEM>();
        forms::Show<frmBMa>();
        skript().Zurücksetzen();
        laufzeit().Rückkehrstatus = f.rückkehr;
        spiel().Spielstatus = f.spielstatus;
        if (f.antwort) skript().Antworten.push_back(*f.antwort);
        h->close();
        ASSERT_EQ(skript().Meldungen.size(), f.antwort ? 1u : 0u);
        if (f.antwort) {
            EXPECT_EQ(skript().Meldungen[0].Text, "Wollen Sie das aktuelle Spiel wirklich abbrechen?");
            EXPECT_EQ(skript().Meldungen[0].Titel, "Abbruch?");
            EXPECT_EQ(skript().Meldungen[0].Knöpfe, plattform::Knöpfe::JaNein);
            EXPECT_EQ(skript().Meldungen[0].Symbol, plattform::Symbol::Keins);
            EXPECT_EQ(laufzeit().Rückkehrstatus, 2) << "any quit question leaves 2";
        }
        EXPECT_EQ(forms::IfLoaded<frmHaupt>() == nullptr, f.geschlossen);
        EXPECT_EQ(forms::IfLoaded<frmSEM>() == nullptr, f.geschlossen);
        EXPECT_NE(forms::IfLoaded<frmBMa>(), nullptr) << "the history stays open";
        EXPECT_EQ(forms::IfLoaded<frmMenü>() != nullptr, f.antwort == plattform::Antwort::Ja);
        forms::AlleEntladen();
    }
}

TEST_F(Hauptfenstertest, TheBackButtonAsksOnceAndNoLeavesTheCloseBoxRefusing) {
    frmHaupt* h = Öffnen();
    laufzeit().Rückkehrstatus = 0;
    skript().Antworten.push_back(plattform::Antwort::Nein);
    h->Steuerelemente().cmdZurück->click();
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), h);
    EXPECT_EQ(laufzeit().Rückkehrstatus, 2);
    h->close();
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), h);
    EXPECT_EQ(skript().Meldungen.size(), 1u);

    skript().Antworten.push_back(plattform::Antwort::Ja);
    h->Steuerelemente().cmdZurück->click();
    EXPECT_EQ(skript().Meldungen.size(), 2u) << "no second question while closing";
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
    EXPECT_NE(forms::IfLoaded<frmMenü>(), nullptr);
}

TEST_F(Hauptfenstertest, ALoadFromTheMainWindowThatLoadsNothingRedrawsMapAndStocks) {
    frmHaupt* h = Öffnen();
    int16_t ladenLäuft = -1;
    SpielLadenSetzen([&] {
        ladenLäuft = laufzeit().LadenLäuft;
        spiel().Lagerbestand[Ware::Holz] = 77; // what the labels show afterwards
        spiel().Übersichtsfarbe[0] = 0x00FF00;
    });
    h->Steuerelemente().cmdLaden->click();
    EXPECT_EQ(ladenLäuft, 1);
    EXPECT_EQ(laufzeit().LadenLäuft, 0);
    EXPECT_EQ(Text(h->Steuerelemente().lblWare(Ware::Holz)), "77");
    EXPECT_EQ(h->Steuerelemente().picKarte->Bild.pixel(0, 0), qRgb(0, 255, 0));
}

// ---- Attacks and the turn end ----

TEST_F(Hauptfenstertest, AnAttackShowsItsResultQueuesTheLossesAndUsesUpThatButton) {
    frmHaupt* h = Öffnen();
    h->Steuerelemente().cmdFAM[3]->click();
    EXPECT_FALSE(h->Steuerelemente().cmdFAM[3]->isEnabled());
    EXPECT_TRUE(h->Steuerelemente().cmdFAS[3]->isEnabled());
    EXPECT_TRUE(h->Steuerelemente().cmdFAM[2]->isEnabled());
    EXPECT_EQ(spiel().AngegriffenMilitär[Feind::Rot], 1);
    frmSEM* ergebnis = forms::IfLoaded<frmSEM>();
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_EQ(Text(ergebnis->lblVerteidiger), "Einheiten des Feindes (rot)");
    EXPECT_FALSE(meldungen().Leer());
    for (const std::string& z : meldungen().Alle()) EXPECT_NE(z.find("-Verlust: "), std::string::npos) << z;

    h->Steuerelemente().cmdFAS[3]->click();
    EXPECT_FALSE(h->Steuerelemente().cmdFAS[3]->isEnabled());
    EXPECT_EQ(spiel().AngegriffenSchiffe[Feind::Rot], 1);
}

TEST_F(Hauptfenstertest, TheTurnEndFreesTheAttackButtonsOfTheEnemiesStillInTheGame) {
    frmHaupt* h = Öffnen();
    spiel().FeindAktiv[Feind::Schwarz] = 0;
    for (int e : {1, 2}) {
        h->Steuerelemente().cmdFAM[e]->setEnabled(false);
        h->Steuerelemente().cmdFAS[e]->setEnabled(false);
    }
    spiel().AngegriffenMilitär[Feind::Violett] = 1;
    h->Steuerelemente().cmdRundebeenden->click();
    EXPECT_FALSE(h->Steuerelemente().cmdFAM[1]->isEnabled());
    EXPECT_FALSE(h->Steuerelemente().cmdFAS[1]->isEnabled());
    EXPECT_TRUE(h->Steuerelemente().cmdFAM[2]->isEnabled());
    EXPECT_TRUE(h->Steuerelemente().cmdFAS[2]->isEnabled());
    EXPECT_EQ(spiel().AngegriffenMilitär[Feind::Violett], 0);
    EXPECT_EQ(Text(h->Steuerelemente().lblR), "2");

    // A won game played on: nothing is freed.
    spiel().Spielstatus = Spielstand::GewonnenWeiter;
    h->Steuerelemente().cmdFAM[2]->setEnabled(false);
    h->Steuerelemente().cmdRundebeenden->click();
    EXPECT_FALSE(h->Steuerelemente().cmdFAM[2]->isEnabled());
    EXPECT_EQ(Text(h->Steuerelemente().lblR), "3");
}

TEST_F(Hauptfenstertest, AnAttackThatLosesTheLastForcesEndsTheGameAndLeavesTheWindowAlone) {
    Spielzustand& s = spiel();
    s.Einheiten.Füllen(0);
    s.Ordnungseinheiten.Füllen(0);
    s.Einheiten[Einheitentyp::Plänkler] = 1;
    for (Kriegsschiffstyp t : Alle<Kriegsschiffstyp>()) s.Schiffe[SchiffstypVon(t)] = 0;
    s.Geleitschiffe.Füllen(0);
    frmHaupt* h = Öffnen();
    h->Steuerelemente().cmdFAM[4]->click();
    EXPECT_EQ(s.Spielstatus, Spielstand::Vorbei);
    EXPECT_EQ(skript().ModalFenster, (std::vector<std::string>{"Verloren!"}));
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmSEM>(), nullptr);
    EXPECT_NE(forms::IfLoaded<frmMenü>(), nullptr);
    EXPECT_EQ(s.AngegriffenMilitär[Feind::Orange], 0);
    EXPECT_EQ(laufzeit().Rückkehrstatus, 0) << "a game loaded later asks before it closes";
}

TEST_F(Hauptfenstertest, ABeatenEnemyLosesItsButtonsAndAVictorySavedPlaysOn) {
    Spielzustand& s = spiel();
    for (Feind e : Alle<Feind>()) s.FeindAktiv[e] = e == Feind::Orange ? 1 : 0;
    for (auto& typ : s.Feindeinheiten) typ[4] = 0;
    for (auto& typ : s.Feindschiffe) typ[4] = 0;
    s.Feindeinheiten[Einheitentyp::Plänkler][4] = 1;
    frmHaupt* h = Öffnen();
    skript().ModalSkripte.push_back(
        [](forms::Form& f) { static_cast<frmGewonnen&>(f).cmdSpeichern_Click(); });
    skript().Dateinamen.push_back((ordner / "sieg").string());
    h->Steuerelemente().cmdFAM[4]->click();
    EXPECT_EQ(s.FeindAktiv[Feind::Orange], 0);
    EXPECT_EQ(s.Spielstatus, Spielstand::GewonnenWeiter);
    EXPECT_EQ(forms::IfLoaded<frmHaupt>(), h);
    EXPECT_FALSE(h->Steuerelemente().cmdFAM[4]->isEnabled());
    EXPECT_FALSE(h->Steuerelemente().cmdFAS[4]->isEnabled());
    EXPECT_EQ(skript().ModalFenster, (std::vector<std::string>{"Gewonnen!", "Punktewertung"}));
    // Saved through the save button's dialog, with the queue in the log first.
    EXPECT_EQ(skript().Dateidialoge, (std::vector<std::string>{"speichern:" + ordner.Pfad().string()}));
    EXPECT_TRUE(meldungen().Leer());
    const auto zeilen = *plattform::ZeilenLesen(ordner / "meldung.lst");
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Der Feind (orange) ist ausgeschieden!"), zeilen.end());
    EXPECT_EQ(zeilen.back(), "Sie haben gewonnen!");
    const auto datei = *plattform::ZeilenLesen(ordner / "sieg.sav");
    EXPECT_EQ(code().Decodieren(datei[681], Codierungszahl), "1") << "Spielstatus";
}

TEST_F(Hauptfenstertest, TheTurnEndWritesTheLabelsClearsTheMarksAndTheInfoLine) {
    frmHaupt* h = Öffnen();
    h->Steuerelemente().lblInfo->setText("Holz");
    spiel().AbteilungBesucht[Abteilung::Waren] = 1;
    h->Steuerelemente().imgHaupt[2]->clear();
    h->Steuerelemente().cmdRundebeenden->click();
    EXPECT_EQ(Text(h->Steuerelemente().lblInfo), "");
    EXPECT_EQ(Text(h->Steuerelemente().lblG), plattform::Text(spiel().Geld));
    EXPECT_EQ(spiel().AbteilungBesucht[Abteilung::Waren], 0);
    EXPECT_FALSE(h->Steuerelemente().imgHaupt[2]->pixmap().isNull());
    EXPECT_EQ(spiel().Geräusche, 1);
    EXPECT_EQ(spiel().Hintergrund, 1);
}

TEST_F(Hauptfenstertest, TheStatisticsStayOpenAcrossTurnEndsAndCloseWithTheMainWindow) {
    frmHaupt* h = Öffnen();
    const auto besucht = spiel().AbteilungBesucht;
    h->Steuerelemente().cmdStatistik->click();
    frmStatistik* statistik = forms::IfLoaded<frmStatistik>();
    ASSERT_NE(statistik, nullptr);
    EXPECT_TRUE(statistik->isVisible());
    EXPECT_FALSE(forms::SanduhrAktiv());
    EXPECT_EQ(spiel().AbteilungBesucht, besucht) << "no visited mark";
    h->Steuerelemente().cmdStatistik->click();
    EXPECT_EQ(forms::IfLoaded<frmStatistik>(), statistik);
    h->Steuerelemente().cmdRundebeenden->click();
    EXPECT_EQ(forms::IfLoaded<frmStatistik>(), statistik);
    laufzeit().Rückkehrstatus = 1;
    h->close();
    EXPECT_EQ(forms::IfLoaded<frmStatistik>(), nullptr);
}

TEST_F(Hauptfenstertest, ThirtyTurnEndsOnTheLargestMapThroughTheWindow) {
    // The share-price files gain a line per turn; from turn 20 on the enemies fight, and the battles'
    // result windows and loss lines come through the same window steps. The figure is the time of the
    // whole click, the turn's statement aside.
    const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
    ASSERT_TRUE(katalog);
    Spielzustand& s = spiel();
    NeuesSpielStartwerte(s, laufzeit(), zufall);
    laufzeit().Plattform = 2;
    ASSERT_TRUE(KarteEinlesen(s, *katalog, "Alte Welt").Gelesen());
    ASSERT_EQ(s.Kartenbreite, 120);
    NeuesSpielDateienSchreiben(s);
    SpielBeginnen();
    frmHaupt* h = forms::IfLoaded<frmHaupt>();
    ASSERT_NE(h, nullptr);

    std::vector<double> ms;
    for (int i = 0; i < 30 && forms::IfLoaded<frmHaupt>(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        h->Steuerelemente().cmdRundebeenden->click();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (i == 9) {
            EXPECT_EQ(h->Steuerelemente().lblR->text(), "11");
            EXPECT_EQ(plattform::ZeilenLesen(ordner / "kurse1.lst")->size(), 11u);
            EXPECT_EQ(plattform::ZeilenLesen(ordner / "kurse5.lst")->size(), 11u);
        }
    }
    ASSERT_EQ(ms.size(), 30u) << "the game ended early";
    double summe = 0, höchst = 0;
    for (double m : ms) {
        summe += m;
        höchst = std::max(höchst, m);
    }
    std::printf("Runde beenden on Alte Welt (120 x 90): mean %.2f ms, max %.2f ms over %zu turn ends\n",
                summe / double(ms.size()), höchst, ms.size());
    RecordProperty("RundeBeendenMittelMs", std::to_string(summe / double(ms.size())));
    RecordProperty("RundeBeendenHöchstMs", std::to_string(höchst));
}
