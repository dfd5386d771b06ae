// What the player sees of the shared window conventions: button colours, the title bar, German dialogs,
// the hourglass, the clickable picture.

#include "Testumgebung.h"

#include "forms/Bildfeld.h"
#include "forms/Fenstergrund.h"
#include "forms/Form.h"
#include "forms/QtHost.h"
#include "forms/Register.h"
#include "forms/Schaltfläche.h"
#include "forms/Titelleiste.h"
#include "platform/Titelfarben.h"
#include "state/Laufzeit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>

// Colours in failure messages by name rather than as bytes.
void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <stdexcept>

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

// A second window, to take the activation away from the first.
class frmAndere : public forms::Form {
public:
    frmAndere() {
        knopf = new forms::Schaltfläche("OK", Fläche());
        forms::Farbrückmeldung(knopf);
        FlächeTwips(1500, 600);
    }
    forms::Schaltfläche* knopf;
};

class Loslasszähler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        anzahl += e->type() == QEvent::MouseButtonRelease;
        return false;
    }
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

// The attack buttons: a click on the focused button of a window that is not the active one (a
// battle window was closed over it) gets no focus events from Qt, and the click's handler disables it.
TEST_F(Knopftest, OnlyTheFocusedButtonKeepsTheFocusColours) {
    auto* angriff = f->knopf[0];
    angriff->setFocus(Qt::TabFocusReason);
    auto* andere = forms::Show<frmAndere>();
    QApplication::setActiveWindow(andere);
    andere->knopf->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(angriff->BackColor(), forms::Hellrot);
    EXPECT_EQ(andere->knopf->BackColor(), forms::Hellgelb);

    QTest::mouseClick(angriff, Qt::LeftButton);
    EXPECT_EQ(angriff->BackColor(), forms::Hellgelb);
    EXPECT_EQ(andere->knopf->BackColor(), forms::Hellrot) << "the focus colours went to the click";

    angriff->setEnabled(false);
    EXPECT_EQ(angriff->BackColor(), forms::Hellrot);
    angriff->setEnabled(true);
    EXPECT_EQ(angriff->BackColor(), forms::Hellrot) << "enabled again, it waits for the focus";

    // In the active window, disabling the focused button moves the focus on as ever.
    QApplication::setActiveWindow(f);
    f->knopf[1]->setFocus(Qt::TabFocusReason);
    laufzeit().SchaltflächeGedrückt = 0;
    f->knopf[1]->setEnabled(false);
    EXPECT_EQ(f->knopf[1]->BackColor(), forms::Hellrot);
    EXPECT_EQ(angriff->BackColor(), forms::Hellgelb);
    EXPECT_TRUE(angriff->hasFocus());
}

namespace {

double Leuchtdichte(QRgb p) {
    auto linear = [](int k) {
        const double c = k / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

} // namespace

// The caption of a bought technology stands on the light red the button was left with.
TEST(GesperrterKnopf, CaptionStandsOutOnEveryFaceColour) {
    for (const QColor& farbe : {forms::Knopfgrau, forms::Hellrot, forms::Hellgelb, forms::Hellgrün}) {
        SCOPED_TRACE(farbe.name().toStdString());
        forms::Schaltfläche k("Gekauft: Runde 14");
        k.resize(105, 33);
        k.BackColor(farbe);
        k.setEnabled(false);
        const QImage bild = k.grab().toImage();
        const QRgb fläche = bild.pixel(4, 4);
        double dunkelste = 1;
        for (int y = 3; y < bild.height() - 3; ++y)
            for (int x = 3; x < bild.width() - 3; ++x)
                dunkelste = std::min(dunkelste, Leuchtdichte(bild.pixel(x, y)));
        EXPECT_GE((Leuchtdichte(fläche) + 0.05) / (dunkelste + 0.05), 2.5);
    }
}

TEST(GesperrterKnopf, PictureLosesItsColoursAndKeepsItsShape) {
    QPixmap pfeil(16, 16);
    pfeil.fill(Qt::transparent);
    QPainter(&pfeil).fillRect(4, 4, 8, 8, QColor(40, 90, 200));
    forms::Schaltfläche k;
    k.resize(40, 40);
    k.Bild(pfeil);
    auto zählen = [&k](QColor farbe) {
        const QImage bild = k.grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += QColor(bild.pixel(x, y)) == farbe;
        return n;
    };
    EXPECT_EQ(zählen(QColor(40, 90, 200)), 64);
    k.setEnabled(false);
    EXPECT_EQ(zählen(QColor(40, 90, 200)), 0);
    EXPECT_EQ(zählen(QColor(128, 128, 128)), 64) << "the shape in grey, sunk into the face";
}

TEST(Titelleiste, ColourRampRunsFromGreyGreenToPureRed) {
    const auto streifen = plattform::TitelstreifenBerechnen(808, 4);
    EXPECT_EQ(streifen.Innenbreite, 800);
    EXPECT_EQ(streifen.Anzahl, 100);
    EXPECT_EQ(streifen.Breite, 8);

    const auto f = plattform::TitelFarbverlauf(100);
    ASSERT_EQ(f.size(), 100u);
    // Strip 0 already carries one step: 31 + 224/100, 34.13 − 0.34, 33.13 − 0.33.
    EXPECT_EQ(f.front(), (plattform::Farbe{33, 34, 33}));
    EXPECT_EQ(f.back(), (plattform::Farbe{255, 0, 0}));
    EXPECT_EQ(plattform::TitelFarbverlauf(1).front(), (plattform::Farbe{255, 0, 0}));
    EXPECT_TRUE(plattform::TitelFarbverlauf(0).empty());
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
                                         plattform::Knöpfe::JaNein, plattform::Symbol::Keins, "Abbruch?");
    EXPECT_EQ(texte(*jaNein), (QStringList{"Ja", "Nein"}));
    auto wiederholen =
        forms::Meldungsfenster("x", plattform::Knöpfe::WiederholenAbbrechen, plattform::Symbol::Keins, "t");
    EXPECT_EQ(texte(*wiederholen), (QStringList{"Abbrechen", "Wiederholen"}));
    EXPECT_EQ(wiederholen->defaultButton()->text().remove('&'), "Wiederholen");

    auto eingabe = forms::Eingabefenster(plattform::NamensFrage, plattform::NamensTitel, "");
    EXPECT_EQ(eingabe->windowTitle(), "Namen eingeben.");
    EXPECT_EQ(eingabe->labelText(), "Geben Sie Ihren Namen ein.");
    EXPECT_EQ(eingabe->okButtonText(), "OK");
    EXPECT_EQ(eingabe->cancelButtonText(), "Abbrechen");

    auto datei = forms::Dateifenster(true, "/tmp", "Spielstände (*.sav)");
    EXPECT_EQ(datei->labelText(QFileDialog::Accept), "Speichern");
    EXPECT_EQ(datei->labelText(QFileDialog::Reject), "Abbrechen");
    EXPECT_TRUE(forms::DeutscheTexteLaden()) << "Qt's own German texts (qt6-translations-l10n)";
}

// As on the old system, the button that Enter presses is framed in black; the frame goes with the focus.
TEST(DeutscheDialoge, TheButtonEnterPressesIsFramed) {
    auto gerahmt = [](QPushButton* k) {
        const QImage bild = k->grab().toImage();
        return QColor(bild.pixel(0, bild.height() / 2)) == Qt::black &&
               QColor(bild.pixel(bild.width() / 2, 0)) == Qt::black;
    };
    for (auto knöpfe : {plattform::Knöpfe::OK, plattform::Knöpfe::JaNein,
                        plattform::Knöpfe::WiederholenAbbrechen, plattform::Knöpfe::OKAbbrechen}) {
        auto box = forms::Meldungsfenster("x", knöpfe, plattform::Symbol::Keins, "t");
        box->show();
        QApplication::setActiveWindow(box.get());
        for (QAbstractButton* k : box->buttons())
            EXPECT_EQ(gerahmt(static_cast<QPushButton*>(k)), k == box->defaultButton())
                << k->text().toStdString();
        if (box->buttons().size() < 2) continue;
        auto* anderer = static_cast<QPushButton*>(
            box->buttons()[0] == box->defaultButton() ? box->buttons()[1] : box->buttons()[0]);
        anderer->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(gerahmt(anderer)) << "the focused button is the one Enter presses";
    }
}

TEST(Sanduhrzeit, EveryWayOutLeavesTheNormalPointer) {
    {
        const forms::Sanduhrzeit sanduhr;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(forms::SanduhrAktiv());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    EXPECT_THROW(
        {
            const forms::Sanduhrzeit sanduhr;
            throw std::runtime_error("Abbruch");
        },
        std::runtime_error);
    EXPECT_FALSE(forms::SanduhrAktiv());

    // Ended before a message: what the scope sets after that is no longer its business.
    {
        forms::Sanduhrzeit sanduhr;
        sanduhr.Ende();
        EXPECT_FALSE(forms::SanduhrAktiv());
        forms::Sanduhr();
    }
    EXPECT_TRUE(forms::SanduhrAktiv());
    forms::Normalzeiger();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Bildfeld, HandlersGetButtonAndPlaceAndAReleaseNobodyAnswersGoesToTheWindow) {
    QWidget fläche;
    fläche.resize(200, 200);
    Loslasszähler fenster;
    fläche.installEventFilter(&fenster);
    auto* bild = new forms::Bildfeld(&fläche);
    bild->setGeometry(10, 10, 50, 50);
    QStringList log;
    bild->BeiKlick([&] { log << "Klick"; });
    bild->BeiDrücken([&](Qt::MouseButton b, QPoint p) {
        log << QString("Drücken %1 %2,%3").arg(b).arg(p.x()).arg(p.y());
    });
    bild->BeiBewegung([&](QPoint p) { log << QString("Bewegung %1,%2").arg(p.x()).arg(p.y()); });
    fläche.show();

    QTest::mouseClick(bild, Qt::RightButton, {}, QPoint(3, 4));
    QTest::mouseClick(bild, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(bild, QPoint(7, 8));
    EXPECT_EQ(log, (QStringList{"Drücken 2 3,4", "Klick", "Drücken 1 5,6", "Bewegung 7,8"}));
    EXPECT_EQ(fenster.anzahl, 2);

    bild->BeiLoslassen([&](Qt::MouseButton b) { log << QString("Los %1").arg(b); });
    QTest::mouseClick(bild, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_EQ(log.last(), "Los 2");
    EXPECT_EQ(fenster.anzahl, 2);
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
