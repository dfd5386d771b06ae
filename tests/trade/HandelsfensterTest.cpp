// The transport, market, trade-book and bank windows: what they show, what a player's move books,
// their keys, and their part of the main window's turn end and closing.

#include "Fensterspiel.h"
#include "Spielaufbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "forms/Tasten.h"
#include "main/Rundenende.h"
#include "main/frmHaupt.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "trade/Bankwesen.h"
#include "trade/Handelsbuch.h"
#include "trade/Nachladen.h"
#include "trade/frmBankwesen.h"
#include "trade/frmHandelsbuch.h"
#include "trade/frmTransportwesen.h"
#include "trade/frmWaren.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <filesystem>

namespace {

constexpr size_t Stahl = 8, Holz = 11; // rows of Marktwaren

size_t ZeileVon(Transportgut g) {
    for (size_t i = 0; i < Transportzeilen.size(); ++i)
        if (Transportzeilen[i].Gut == g) return i;
    return 99;
}

std::string Text(const QLabel* l) {
    return l->text().toStdString();
}

class Handelsfenster : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        ordner.Schreiben("handel.lst", "");
        FensterspielEinrichten(ordner, NeuesTestspiel());
        meldungen().Leeren();
        plattform::ZufallSetzen(&zufall);
    }
    void TearDown() override {
        Fenstertest::TearDown();
        plattform::ZufallSetzen(nullptr);
        meldungen().Leeren();
    }
    // A key as the keyboard sends it, held down (wiederholt) or pressed anew.
    static void Taste(QWidget* w, Qt::Key key, bool wiederholt = false) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), wiederholt);
        QApplication::sendEvent(w, &e);
    }
    // The trade book in turn 8 with the statements of turns 2 and 5, opened to browse them.
    static frmHandelsbuch* ZweiAbschlüsseBlättern() {
        Spielzustand& s = spiel();
        for (int32_t r : {2, 5}) {
            s.Runde = r;
            EintragAnhängen(Abschlusseintrag(s));
        }
        s.Runde = 8;
        frmHandelsbuch* b = forms::Show<frmHandelsbuch>();
        b->BrowsenEinrichten(true);
        return b;
    }
    plattform::Uhrzufall zufall{5};
};

} // namespace

TEST_F(Handelsfenster, TransportZeigtMaximaUndStandOhneZuBuchen) {
    Spielzustand& s = spiel();
    s.Gleisfelder[Abbaugebiet::Getreideanbau] = 9;
    s.TransportLimit[Abbaugebiet::Getreideanbau] = 7;
    s.Transport[Transportgut::Getreide] = 7;
    s.Gleisfelder[Abbaugebiet::Wald] = 2;
    s.Transport[Transportgut::Holz] = 3; // above this turn's maximum
    const Spielzustand vorher = s;
    frmTransportwesen* t = forms::Show<frmTransportwesen>();
    const size_t g = ZeileVon(Transportgut::Getreide), h = ZeileVon(Transportgut::Holz);
    EXPECT_EQ(Text(t->lblMax[g]), "7");
    EXPECT_EQ(t->Slider[g]->Value(), 7);
    EXPECT_EQ(Text(t->lblN[g]), "2");
    EXPECT_EQ(t->lblN[g]->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_FALSE(t->Slider[h]->isEnabled());
    EXPECT_EQ(t->Slider[h]->Value(), 0);
    EXPECT_EQ(Text(t->lbl[h]), "3");
    EXPECT_EQ(Text(t->lblTransportkapazität), plattform::Text(s.Lagerbestand[Ware::Waggons]));
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(meldungen().Leer());

    // One key press lowers the Getreide order by one and announces it once.
    t->Slider[g]->setFocus();
    QTest::keyClick(t->Slider[g], Qt::Key_Left);
    EXPECT_EQ(s.Transport[Transportgut::Getreide], 6);
    EXPECT_EQ(Text(t->lbl[g]), "6");
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Getreide-Transport: 6"});
    EXPECT_EQ(s.Transport[Transportgut::Holz], 3);

    // Enter and Esc press OK.
    Taste(t, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmTransportwesen>(), nullptr);
}

TEST_F(Handelsfenster, MarktBuchtBeimBewegenUndGibtBeimWechselZurück) {
    Spielzustand& s = spiel();
    s.Geld = 10000;
    frmWaren* w = forms::Show<frmWaren>();
    EXPECT_FALSE(w->Zeilen[Stahl].Slider->isEnabled());
    w->Zeilen[Stahl].optK->click();
    EXPECT_TRUE(w->Zeilen[Stahl].Slider->isEnabled());
    w->Zeilen[Stahl].Slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 5);
    EXPECT_EQ(s.Geld, 5000);
    EXPECT_EQ(Text(w->Zeilen[Stahl].lblMenge), "5");
    EXPECT_EQ(Text(w->lblVerwendet), "5");
    // The other option ends the order and gives the money back.
    w->Zeilen[Stahl].optV->click();
    EXPECT_EQ(s.Geld, 10000);
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 0);
    EXPECT_EQ(w->Zeilen[Stahl].Slider->Value(), 0);
    EXPECT_EQ(meldungen().Alle(), (std::vector<std::string>{"Stahl-Kauf: 5", "Stahl-Kauf: 0"}));

    // A sale takes the goods at once.
    const int32_t holz = s.Lagerbestand[Ware::Holz];
    w->Zeilen[Holz].optV->click();
    w->Zeilen[Holz].Slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], holz - 1);
}

TEST_F(Handelsfenster, JederTastendruckZähltNurDieWiederholungNicht) {
    for (auto öffnen : {+[] { return static_cast<forms::Form*>(forms::Show<frmWaren>()); },
                        +[] { return static_cast<forms::Form*>(forms::Show<frmBankwesen>()); }}) {
        skript().Zurücksetzen();
        QPointer<forms::Form> f = öffnen();
        const std::string thema = f->Hilfethema();
        Taste(f, Qt::Key_F1);
        Taste(f, Qt::Key_F1, true);
        Taste(f, Qt::Key_F1);
        EXPECT_EQ(skript().Hilfethemen(), std::vector<std::string>(2, thema));
        Taste(f, Qt::Key_Escape);
        EXPECT_TRUE(f.isNull()) << thema;
        forms::AlleEntladen();
    }
}

TEST_F(Handelsfenster, AbschlussWirdAufJedemWegAngehängtSolangeSpeichernAngekreuzt) {
    struct Fall {
        const char* name;
        bool abhaken;
        void (*schließen)(frmHandelsbuch&);
        size_t einträge;
        int16_t speichern;
    };
    const Fall fälle[] = {
        {"OK", false, [](frmHandelsbuch& b) { b.cmdOK->click(); }, 1, 0},
        {"Esc", false, [](frmHandelsbuch& b) { Taste(&b, Qt::Key_Escape); }, 1, 0},
        {"close box", false, [](frmHandelsbuch& b) { b.close(); }, 1, 0},
        {"unticked", true, [](frmHandelsbuch& b) { b.cmdOK->click(); }, 0, 1},
    };
    for (const Fall& f : fälle) {
        ordner.Schreiben("handel.lst", "");
        spiel().HandelsbuchSpeichern = 0;
        spiel().HandelsbuchRunde = 1;
        spiel().Runde = 4;
        frmHandelsbuch* b = forms::Show<frmHandelsbuch>();
        EXPECT_EQ(b->txtR->text(), "4") << f.name;
        EXPECT_FALSE(b->cmdAnzeigen->isEnabled()) << f.name;
        if (f.abhaken) b->CheckSpeichern->setChecked(false);
        f.schließen(*b);
        EXPECT_EQ(forms::IfLoaded<frmHandelsbuch>(), nullptr) << f.name;
        const auto datei = HandelsbuchLesen();
        EXPECT_EQ(datei.size(), 92 * f.einträge) << f.name;
        EXPECT_EQ(spiel().HandelsbuchSpeichern, f.speichern) << f.name;
    }
    // The next statement opens with the box as it was left; a browsing window never appends.
    spiel().HandelsbuchRunde = 0;
    frmHandelsbuch* b = forms::Show<frmHandelsbuch>();
    EXPECT_FALSE(b->CheckSpeichern->isChecked());
    b->CheckSpeichern->setChecked(true);
    b->cmdOK->click();
    EXPECT_TRUE(HandelsbuchLesen().empty());
}

TEST_F(Handelsfenster, BlätternAnzeigenUndLöschen) {
    frmHandelsbuch* b = ZweiAbschlüsseBlättern();
    EXPECT_FALSE(b->CheckSpeichern->isEnabled());
    b->cmdL->click();
    EXPECT_EQ(b->txtR->text(), "5");
    EXPECT_EQ(Text(b->lblGP[0]), "1000");
    b->cmdL->click();
    EXPECT_EQ(b->txtR->text(), "2");
    b->cmdL->click();
    EXPECT_EQ(b->txtR->text(), "5");
    b->cmdR->click();
    EXPECT_EQ(b->txtR->text(), "2");

    b->txtR->setText("99");
    b->cmdAnzeigen->click();
    EXPECT_EQ(b->txtR->text(), "7");
    EXPECT_EQ(skript().Hilfethemen(), std::vector<std::string>{"Handelsbucheintrag nicht gefunden"});
    b->txtR->setText("05");
    b->cmdAnzeigen->click();
    EXPECT_EQ(skript().Hilfethemen().size(), 2u);
    b->txtR->setText("abc"); // no number: nothing happens
    b->cmdAnzeigen->click();
    b->cmdLöschen->click();
    EXPECT_EQ(skript().Hilfethemen().size(), 2u);
    EXPECT_EQ(HandelsbuchLesen().size(), 2 * 92u);

    b->txtR->setText("5");
    b->cmdLöschen->click();
    EXPECT_EQ(b->txtR->text(), "");
    EXPECT_EQ(Text(b->lblSumme), "0");
    EXPECT_EQ(Text(b->lblGe), "");
    b->cmdL->click();
    EXPECT_EQ(b->txtR->text(), "2");
    b->txtR->setText("2");
    b->cmdLöschen->click();
    b->cmdL->click();
    EXPECT_EQ(b->txtR->text(), "");
    EXPECT_EQ(skript().Hilfethemen().back(), "Keine Einträge im Handelsbuch vorhanden");
}

TEST_F(Handelsfenster, BlätternAusEinemZwanzigstelligenKasten) {
    frmHandelsbuch* b = ZweiAbschlüsseBlättern();
    // Past either end a number steps as that end does: back from above to the newest record,
    // forward to the oldest.
    struct Fall {
        const char* kasten;
        bool vor;
        const char* danach;
    } fälle[] = {{"99999999999999999999", false, "5"},
                 {"99999999999999999999", true, "2"},
                 {"-99999999999999999999", false, "5"},
                 {"-99999999999999999999", true, "2"}};
    for (const Fall& f : fälle) {
        b->txtR->setText(f.kasten);
        (f.vor ? b->cmdR : b->cmdL)->click();
        EXPECT_EQ(b->txtR->text(), f.danach) << f.kasten << (f.vor ? " >" : " <");
    }
    EXPECT_TRUE(skript().Hilfethemen().empty());
}

TEST_F(Handelsfenster, BankLehntZwanzigstelligeBeträgeAbOhneEtwasZuÄndern) {
    struct Fall {
        const char* name;
        int32_t geld, anleihe; // the bond in the slot repayable now
        bool aufnehmen;
        const char* thema;
    } fälle[] = {
        {"bond, none held", 200000, 0, true, "Wert der Anleihe zu hoch"},
        {"bond, one held", 200000, 5000, true, "Wert der Anleihe zu hoch"},
        {"repayment, negative money", -5, 5000, false, "Anleihen: 3 Fehler"},
    };
    for (const Fall& f : fälle) {
        skript().Zurücksetzen();
        Spielzustand& s = spiel();
        s.Runde = 6;
        s.Geld = f.geld;
        s.Anleihen.Füllen(0);
        s.Anleihen[Anleiheplatz(6)] = f.anleihe;
        const Spielzustand vorher = s;
        frmBankwesen* b = forms::Show<frmBankwesen>();
        QLineEdit* feld = f.aufnehmen ? b->txtAa : b->txtAz;
        feld->setText("99999999999999999999");
        (f.aufnehmen ? b->cmdAa : b->cmdAz)->click();
        EXPECT_EQ(skript().Hilfethemen(), std::vector<std::string>{f.thema}) << f.name;
        EXPECT_TRUE(spiel() == vorher) << f.name;
        EXPECT_TRUE(meldungen().Leer()) << f.name;
        EXPECT_EQ(b->txtWdmaA->text().toStdString(), std::to_string(f.anleihe)) << f.name;
        b->cmdOK->click();
    }
}

// The five longest names of the company list: every tab whole, none behind scroll arrows, and the
// page below the taller tabs still holds its last row of buttons.
TEST_F(Handelsfenster, BörseZeigtAlleFünfFirmennamenGanz) {
    Spielzustand& s = spiel();
    const char* namen[] = {"Ostwalder Eisenbahn-Gesellschaft", "Vereinigte Tuchwerke Ahlsen",
                           "Kesselbach Maschinenbau", "Lauterstein Möbelfabrik", "Pfeffermann Handelshaus"};
    for (Firma k : Alle<Firma>()) s.Firmennamen[k] = namen[Nr(k) - 1];
    frmBankwesen* b = forms::Show<frmBankwesen>();
    QTabBar* leiste = b->SSTabBörse->tabBar();
    for (int i = 0; i < 5; ++i) {
        const QRect reiter = leiste->tabRect(i);
        EXPECT_LE(reiter.right(), leiste->width()) << namen[i];
        const QRect text = leiste->fontMetrics().boundingRect(reiter.adjusted(4, 0, -4, 0),
                                                              Qt::TextWordWrap | Qt::AlignCenter, namen[i]);
        EXPECT_LE(text.width(), reiter.width() - 8) << namen[i];
        EXPECT_LE(text.height(), reiter.height()) << namen[i];
        b->SSTabBörse->setCurrentIndex(i);
        QWidget* seite = b->SSTabBörse->currentWidget();
        EXPECT_LE(b->Börse[i].cmdKd->geometry().bottom(), seite->height()) << namen[i];
    }
}

TEST_F(Handelsfenster, BankRechnetBeiJedemKlickNeu) {
    Spielzustand& s = spiel();
    s.Runde = 3;
    s.Firmennamen[Firma::Dritte] = "Brenninger & Söhne";
    frmBankwesen* b = forms::Show<frmBankwesen>();
    EXPECT_EQ(b->SSTabBankwesen->currentIndex(), 0);
    EXPECT_EQ(b->SSTabBörse->tabText(2).toStdString(), "Brenninger && Söhne"); // shown with its "&"
    // An amount with a fraction is booked and announced as the whole number it shows.
    b->txtAa->setText("12.5abc");
    b->cmdAa->click();
    EXPECT_EQ(b->txtAa->text(), "12");
    EXPECT_EQ(s.Anleihen[Anleiheplatz(2)], 12);
    EXPECT_EQ(meldungen().Alle(), std::vector<std::string>{"Anleihe aufgenommen: 12"});
    EXPECT_EQ(b->txtWdmaA->text(), "12");

    // Left open over the turn end: repaying reads the slot of the turn now, not the figure shown.
    s.Runde = 7; // the bond's slot is repayable now
    b->txtAz->setText("12");
    b->cmdAz->click();
    EXPECT_EQ(s.Anleihen[Anleiheplatz(2)], 0);
    s.Runde = 8;
    b->txtAz->setText("12");
    b->cmdAz->click();
    EXPECT_EQ(skript().Hilfethemen().back(), "Anleihen: 2 Fehler (1)");
    for (int32_t a : s.Anleihen) EXPECT_GE(a, 0);

    // A look-up and a print-out without a history file fail nothing.
    b->Börse[0].txtKR->setText("0");
    b->Börse[0].cmdKdR->click();
    EXPECT_EQ(b->Börse[0].txtKR->text(), "1");
    EXPECT_EQ(b->Börse[0].txtKa->text(), "");
    skript().DruckerVorhanden = false;
    skript().Antworten.push_back(plattform::Antwort::Nein); // no PDF instead
    b->Börse[0].cmdKd->click();
    EXPECT_TRUE(skript().Drucke.empty());
}

TEST_F(Handelsfenster, RundenendeDurchsHauptfensterMitAufträgen) {
    Spielzustand& s = spiel();
    s.FKauf[Fertigware::Stahl] = 3;
    s.NVerkauf[Rohware::Holz] = 2;
    frmHaupt* h = forms::Show<frmHaupt>();
    forms::Show<frmWaren>();
    frmHandelsbuch* buch = forms::Show<frmHandelsbuch>();
    buch->BrowsenEinrichten(false);
    const int32_t holz = s.Lagerbestand[Ware::Holz];
    h->cmdRundebeenden_Click();
    // The browsing book and the market were closed; the statement appended one record.
    EXPECT_EQ(forms::IfLoaded<frmWaren>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmHandelsbuch>(), nullptr);
    EXPECT_EQ(skript().ModalFenster, std::vector<std::string>{"Handelsbuch"});
    const auto datei = HandelsbuchLesen();
    ASSERT_EQ(datei.size(), 92u);
    EXPECT_EQ(datei[0], "R:1");
    // The orders stand and are booked again: Holz reserved once more, the steel paid once more.
    EXPECT_EQ(s.FKauf[Fertigware::Stahl], 3);
    EXPECT_EQ(s.NVerkauf[Rohware::Holz], 2);
    EXPECT_EQ(s.Lagerbestand[Ware::Holz], holz - 2);

    // Closing the main window closes the four.
    forms::Show<frmTransportwesen>();
    forms::Show<frmBankwesen>();
    forms::Show<frmWaren>();
    laufzeit().Rückkehrstatus = 1;
    forms::Unload(*h);
    EXPECT_EQ(forms::IfLoaded<frmTransportwesen>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmWaren>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmBankwesen>(), nullptr);
}

TEST_F(Handelsfenster, NachDemLadenSchließenMarktUndTransport) {
    spiel().FKauf[Fertigware::Stahl] = 4;
    spiel().NVerkauf[Rohware::Holz] = -3; // a damaged save
    forms::Show<frmWaren>();
    forms::Show<frmTransportwesen>();
    const int32_t geld = spiel().Geld;
    HandelNachLadenPrüfen();
    EXPECT_EQ(forms::IfLoaded<frmWaren>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmTransportwesen>(), nullptr);
    EXPECT_EQ(spiel().FKauf[Fertigware::Stahl], 4);
    EXPECT_EQ(spiel().NVerkauf[Rohware::Holz], 0);
    EXPECT_EQ(spiel().Geld, geld);
    EXPECT_TRUE(meldungen().Leer());
}

TEST(Handelsrundenende, OhneFensterAngehängtUndNeuGebucht) {
    Testrunde t;
    t.ordner.Schreiben("handel.lst", "");
    t.s.FKauf[Fertigware::Stahl] = 3;
    t.s.NVerkauf[Rohware::Holz] = 2;
    OhneFenster fenster;
    plattform::Uhrzufall zufall(3);
    Rundenkontext k{t.s, t.l, zufall, t.ListLauf, fenster};
    const int32_t holz = t.s.Lagerbestand[Ware::Holz];
    RundeBeenden(k);
    EXPECT_EQ(HandelsbuchLesen().size(), 92u);
    EXPECT_EQ(t.s.Lagerbestand[Ware::Holz], holz - 2);
    EXPECT_EQ(t.s.FKauf[Fertigware::Stahl], 3);
}
