// What the player sees of the shared window conventions: button colours, the title bar, German dialogs.

#include "Testumgebung.h"

#include "forms/Form.h"
#include "forms/QtHost.h"
#include "forms/Register.h"
#include "forms/Schaltfläche.h"
#include "forms/Titelfarben.h"
#include "forms/Titelleiste.h"
#include "state/Laufzeit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

class frmKnöpfe : public forms::Form {
public:
    frmKnöpfe() {
        for (auto*& k : knopf) {
            k = new forms::Schaltfläche("Knopf", Fläche());
            forms::Farbrückmeldung(k);
        }
        knopf[1]->move(0, 40);
        FlächeTwips(3000, 1500);
    }
    forms::Schaltfläche* knopf[2];
};

class frmTitel : public forms::Form {
public:
    frmTitel() : Form(forms::Rahmen::Fest) {}
    void Form_Load() override {
        FlächeTwips(808 * 15 - 2 * 15 * forms::RahmenPixel, 3000);
        forms::TitelAnmelden(*this);
    }
};

class Knopftest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        laufzeit().SchaltflächeGedrückt = 0;
        f = forms::Show<frmKnöpfe>();
        f->activateWindow();
        QApplication::setActiveWindow(f);
    }
    frmKnöpfe* f = nullptr;
};

} // namespace

TEST_F(Knopftest, MouseClickIsGreenWhilePressedAndYellowAfterwards) {
    f->knopf[1]->setFocus(Qt::TabFocusReason);
    auto* k = f->knopf[0];
    QTest::mousePress(k, Qt::LeftButton);
    EXPECT_EQ(k->BackColor(), forms::Hellgrün);
    EXPECT_TRUE(k->hasFocus());
    EXPECT_EQ(laufzeit().SchaltflächeGedrückt, 0) << "the focus gain that follows the press clears the flag";
    QTest::mouseRelease(k, Qt::LeftButton);
    EXPECT_EQ(k->BackColor(), forms::Hellgelb);
}

TEST_F(Knopftest, KeyboardFocusIsYellowAndTheButtonLeftTurnsRed) {
    f->knopf[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->knopf[0]->BackColor(), forms::Hellgelb);
    f->knopf[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->knopf[0]->BackColor(), forms::Hellrot);
    EXPECT_EQ(f->knopf[1]->BackColor(), forms::Hellgelb);
}

TEST_F(Knopftest, RightButtonLeavesColourAndFlag) {
    auto* k = f->knopf[1];
    k->setFocus(Qt::TabFocusReason);
    k->BackColor(forms::Hellrot);
    QTest::mousePress(k, Qt::RightButton);
    QTest::mouseRelease(k, Qt::RightButton);
    EXPECT_EQ(k->BackColor(), forms::Hellrot);
    EXPECT_EQ(laufzeit().SchaltflächeGedrückt, 0);
}

TEST(Titelleiste, ColourRampRunsFromGreyGreenToPureRed) {
    const auto streifen = forms::TitelstreifenBerechnen(808, 4);
    EXPECT_EQ(streifen.Innenbreite, 800);
    EXPECT_EQ(streifen.Anzahl, 100);
    EXPECT_EQ(streifen.Breite, 8);

    const auto f = forms::TitelFarbverlauf(100);
    ASSERT_EQ(f.size(), 100u);
    // Strip 0 already carries one step: 31 + 224/100, 34.13 − 0.34, 33.13 − 0.33.
    EXPECT_EQ(f.front(), (forms::Farbe{33, 34, 33}));
    EXPECT_EQ(f.back(), (forms::Farbe{255, 0, 0}));
    EXPECT_EQ(forms::TitelFarbverlauf(1).front(), (forms::Farbe{255, 0, 0}));
    EXPECT_TRUE(forms::TitelFarbverlauf(0).empty());
}

TEST_F(Fenstertest, TitleBarPaintsTheRampAndElidesALongCaption) {
    auto* f = forms::Show<frmTitel>();
    f->Caption(QString("Ein sehr langer Titel ").repeated(20));
    auto* leiste = f->Leiste();
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(f->width(), 808);
    const QImage bild = leiste->grab().toImage();
    EXPECT_EQ(QColor(bild.pixel(0, 16)), QColor(33, 34, 33));
    EXPECT_EQ(QColor(bild.pixel(bild.width() - 1, 16)), QColor(255, 0, 0));
    EXPECT_EQ(forms::TitelFenster(), f);
    // The caption is white and ends before the close box.
    bool weiß = false;
    for (int x = 0; x < leiste->Schließfeld().left(); ++x)
        for (int y = 0; y < 17; ++y) weiß |= QColor(bild.pixel(x, y)) == QColor(Qt::white);
    EXPECT_TRUE(weiß);
}

TEST(DeutscheDialoge, MessageBoxesAndTheInputBoxSpeakGerman) {
    auto texte = [](QMessageBox& b) {
        QStringList t;
        for (auto* k : b.buttons()) t << k->text().remove('&');
        t.sort();
        return t;
    };
    auto jaNein = forms::Meldungsfenster("Wollen Sie das aktuelle Spiel wirklich abbrechen?",
                                         forms::Knöpfe::JaNein, forms::Symbol::Keins, "Abbruch?");
    EXPECT_EQ(texte(*jaNein), (QStringList{"Ja", "Nein"}));
    auto wiederholen =
        forms::Meldungsfenster("x", forms::Knöpfe::WiederholenAbbrechen, forms::Symbol::Keins, "t");
    EXPECT_EQ(texte(*wiederholen), (QStringList{"Abbrechen", "Wiederholen"}));
    EXPECT_EQ(wiederholen->defaultButton()->text().remove('&'), "Wiederholen");

    auto eingabe = forms::Eingabefenster(forms::NamensFrage, forms::NamensTitel, "");
    EXPECT_EQ(eingabe->windowTitle(), "Namen eingeben.");
    EXPECT_EQ(eingabe->labelText(), "Geben Sie Ihren Namen ein.");
    EXPECT_EQ(eingabe->okButtonText(), "OK");
    EXPECT_EQ(eingabe->cancelButtonText(), "Abbrechen");

    auto datei = forms::Dateifenster(true, "/tmp", "Spielstände (*.sav)");
    EXPECT_EQ(datei->labelText(QFileDialog::Accept), "Speichern");
    EXPECT_EQ(datei->labelText(QFileDialog::Reject), "Abbrechen");
    EXPECT_TRUE(forms::DeutscheTexteLaden()) << "Qt's own German texts (qt6-translations-l10n)";
}

TEST_F(Fenstertest, TheFileDialogIsKeptForTheNextChoiceAndStartsItWithoutTheLastName) {
    ordner.Schreiben("alt.sav", "x");
    forms::QtHost host;
    const auto modalerDialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    std::vector<QFileDialog*> gesehen;
    std::string nameBeimZweiten = "?";
    QTimer::singleShot(0, [&] {
        QFileDialog* d = modalerDialog();
        ASSERT_TRUE(d);
        gesehen.push_back(d);
        d->findChild<QLineEdit*>("fileNameEdit")->setText("alt.sav");
        // Return with the completion list open under the name box.
        d->findChild<QCompleter*>()->popup()->show();
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(host.ÖffnenDialog(ordner.Pfad().string(), "Spielstände (*.sav)"),
              (ordner / "alt.sav").string());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list would swallow the game's next click";

    QTimer::singleShot(0, [&] {
        QFileDialog* d = modalerDialog();
        ASSERT_TRUE(d);
        gesehen.push_back(d);
        EXPECT_EQ(d->windowTitle(), "Spiel speichern");
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->labelText(QFileDialog::Accept), "Speichern");
        nameBeimZweiten = d->findChild<QLineEdit*>("fileNameEdit")->text().toStdString();
        static_cast<QDialog*>(d)->reject();
    });
    EXPECT_EQ(host.SpeichernDialog(ordner.Pfad().string(), "Spielstände (*.sav)"), "");
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[0], gesehen[1]);
    EXPECT_EQ(nameBeimZweiten, "");
    EXPECT_EQ(gesehen[0]->parent(), nullptr) << "a closing window would take the kept dialog along";
}
