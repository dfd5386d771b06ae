// The tutorial's frame window: start-up, texts, the pointer feedback of the menu and the strip,
// the end button, and what happens without its container.

#include "Testumgebung.h"

#include "resources/Lumoformat.h"
#include "tutorial/Klickfeld.h"
#include "tutorial/Tutorial.h"
#include "tutorial/frmHaupt.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <functional>

using tutorial::Bildknopf;
using tutorial::Klickfeld;

namespace {

// A picture whose size tells its id: id k is (40 + k) x (20 + k) pixels, or larger when asked.
std::string Bild(int id, int mehr = 0) {
    QImage bild(40 + id + mehr, 20 + id + mehr, QImage::Format_RGB32);
    bild.fill(QColor(id * 10, 0, 0));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes.toStdString();
}

std::string TutorialContainer(int idMitAndererGröße = 0, int ohne = 0) {
    std::vector<std::pair<int32_t, std::string>> e;
    for (int id = 1; id <= 15; ++id)
        if (id != ohne) e.push_back({id, Bild(id, id == idMitAndererGröße ? 30 : 0)});
    return lumo::ContainerBauen(e);
}

void Senden(QWidget* w, QEvent::Type art, Qt::MouseButton knopf) {
    const QPointF mitte = QRectF(w->rect()).center();
    const Qt::MouseButtons gehalten =
        art == QEvent::MouseButtonPress ? Qt::MouseButtons(knopf) : Qt::NoButton;
    QMouseEvent e(art, mitte, w->mapToGlobal(mitte), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Bewegen(QWidget* w) {
    Senden(w, QEvent::MouseMove, Qt::NoButton);
}
void Drücken(QWidget* w, Qt::MouseButton knopf = Qt::LeftButton) {
    Senden(w, QEvent::MouseButtonPress, knopf);
}
void Loslassen(QWidget* w, Qt::MouseButton knopf = Qt::LeftButton) {
    Senden(w, QEvent::MouseButtonRelease, knopf);
}

class Startmenü : public ::testing::Test {
protected:
    void SetUp() override {
        skript().Zurücksetzen();
        tutorial::werte() = {};
        ordner.Schreiben("Tutorial.lumo", TutorialContainer());
        ordner.Schreiben("Tarvo.lumo", lumo::ContainerBauen({{36, Bild(36)}}));
    }
    void Starten() {
        f = tutorial::Main();
        ASSERT_TRUE(f);
    }
    void TearDown() override {
        f.reset();
        skript().Zurücksetzen();
    }
    std::vector<int> Leiste() const {
        return {f->imgZurück->Bild(), f->imgEnde->Bild(), f->imgWeiter->Bild()};
    }

    Testordner ordner;
    std::unique_ptr<tutorial::frmHaupt> f;
};

} // namespace

TEST_F(Startmenü, StartsWithTheLaidOutTextsPicturesAndButtons) {
    Starten();
    const std::pair<QLabel*, const char*> texte[] = {
        {f->lblWillkommen, "Willkommen zum Tutorial von Tarvo"},
        {f->lblTutorial, "Tutorial der Reihe nach durchsehen"},
        {f->lblHauptmenü, "Haupt-Menü von Tarvo"},
        {f->lblKarte, "Karte"},
        {f->lblEditor, "Editor"},
        {f->lblIndex, "Index aller Themen"},
        {f->lblBeschreibung, "Allgemeine Beschreibung"},
        {f->lblZzM, "Zurück zum Menü"},
        {f->lblText, tutorial::Willkommenstext},
    };
    for (auto [label, text] : texte) EXPECT_EQ(label->text().toStdString(), text);
    for (auto* e : f->Menüeinträge()) EXPECT_EQ(e->Farbe(), tutorial::Hellrot) << e->text().toStdString();
    EXPECT_EQ(f->lblZzM->Farbe(), tutorial::Hellrot);

    EXPECT_EQ(Leiste(), (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(f->imgZurück->isHidden());
    EXPECT_TRUE(f->imgEnde->isVisible() && f->imgWeiter->isVisible() && f->lblZzM->isVisible());
    EXPECT_EQ(f->imgEnde->size(), QSize(44, 24)); // the button took its picture's size
    EXPECT_EQ(f->picHaupt->pixmap().size(), QSize(76, 56));
    EXPECT_EQ(tutorial::werte().Seite, 0);
    EXPECT_EQ(tutorial::werte().Plattform, 2);

    // The layout in twips, at 15 to the pixel.
    EXPECT_EQ(f->size(), QSize(1024, 768));
    EXPECT_EQ(f->picHaupt->geometry(), QRect(0, 0, 1024, 672));
    EXPECT_EQ(f->lblText->geometry(), QRect(32, 120, 953, 97));
    EXPECT_EQ(f->imgZurück->pos(), QPoint(304, 704));
    EXPECT_EQ(f->imgEnde->pos(), QPoint(456, 704));
    EXPECT_EQ(f->imgWeiter->pos(), QPoint(600, 704));
    EXPECT_GE(f->Line1->y(), 672); // the strip's edge lies below the picture area
    EXPECT_TRUE(skript().Meldungen.empty());
}

TEST_F(Startmenü, MenuEntryUnderThePointerTurnsYellowAndStaysSoOverThePicture) {
    Starten();
    auto farben = [&] {
        std::vector<QColor> c;
        for (auto* e : f->Menüeinträge()) c.push_back(e->Farbe());
        return c;
    };
    const QColor R = tutorial::Hellrot, Y = tutorial::Gelb, G = tutorial::Hellgrün;

    Bewegen(f->lblKarte);
    EXPECT_EQ(farben(), (std::vector<QColor>{R, R, Y, R, R, R}));
    Bewegen(f->lblText); // no handler of its own: the colours stay
    Bewegen(f->picHaupt);
    EXPECT_EQ(farben(), (std::vector<QColor>{R, R, Y, R, R, R}));
    Bewegen(f->lblEditor);
    EXPECT_EQ(farben(), (std::vector<QColor>{R, R, R, Y, R, R}));
    Drücken(f->lblEditor);
    EXPECT_EQ(farben(), (std::vector<QColor>{R, R, R, G, R, R}));
    Bewegen(f.get()); // the strip leaves the entries alone
    EXPECT_EQ(farben(), (std::vector<QColor>{R, R, R, G, R, R}));
}

TEST_F(Startmenü, RightButtonShowsThePressButOpensNothing) {
    Starten();
    Drücken(f->lblIndex, Qt::RightButton);
    Loslassen(f->lblIndex, Qt::RightButton);
    EXPECT_EQ(f->lblIndex->Farbe(), tutorial::Hellgrün);
    EXPECT_EQ(tutorial::werte().Seite, 0);
    EXPECT_TRUE(skript().ModalFenster.empty());
}

TEST_F(Startmenü, StripButtonsFollowThePointer) {
    Starten();
    f->imgZurück->show(); // as on a page
    struct Fall {
        const char* was;
        std::function<void()> tun;
        std::vector<int> bilder;
        QColor zzm;
    };
    const Fall fälle[] = {
        {"over back", [&] { Bewegen(f->imgZurück); }, {2, 4, 7}, tutorial::Hellrot},
        {"over end", [&] { Bewegen(f->imgEnde); }, {1, 5, 7}, tutorial::Hellrot},
        {"over forward", [&] { Bewegen(f->imgWeiter); }, {1, 4, 8}, tutorial::Hellrot},
        {"over Zurück zum Menü", [&] { Bewegen(f->lblZzM); }, {1, 4, 7}, tutorial::Gelb},
        {"over the strip", [&] { Bewegen(f->imgEnde), Bewegen(f.get()); }, {1, 4, 7}, tutorial::Hellrot},
        {"press back", [&] { Bewegen(f->imgZurück), Drücken(f->imgZurück); }, {3, 4, 7}, tutorial::Hellrot},
        {"press end, any button",
         [&] { Drücken(f->imgEnde, Qt::MiddleButton); },
         {1, 6, 7},
         tutorial::Hellrot},
        {"press forward",
         [&] { Bewegen(f->imgWeiter), Drücken(f->imgWeiter); },
         {1, 4, 9},
         tutorial::Hellrot},
        {"press Zurück zum Menü",
         [&] { Bewegen(f->lblZzM), Drücken(f->lblZzM); },
         {1, 4, 7},
         tutorial::Hellgrün},
    };
    for (const auto& fall : fälle) {
        f->Form_MouseMove();
        fall.tun();
        EXPECT_EQ(Leiste(), fall.bilder) << fall.was;
        EXPECT_EQ(f->lblZzM->Farbe(), fall.zzm) << fall.was;
    }
}

TEST_F(Startmenü, ButtonPicturesAreReadOnceAndAMissingOneLeavesTheButtonInPlace) {
    ordner.Schreiben("Tutorial.lumo", TutorialContainer(0, 8));
    Starten();
    // The pictures were read at the start: what the file holds later reaches no button.
    ordner.Schreiben("Tutorial.lumo", TutorialContainer(5));
    Bewegen(f->imgEnde);
    EXPECT_EQ(f->imgEnde->size(), QSize(45, 25));
    std::filesystem::remove(ordner / "Tutorial.lumo");
    Bewegen(f.get());
    EXPECT_EQ(f->imgEnde->size(), QSize(44, 24));
    EXPECT_FALSE(f->imgEnde->pixmap().isNull());

    const QRect vorher = f->imgWeiter->geometry();
    Bewegen(f->imgWeiter);
    EXPECT_EQ(f->imgWeiter->Bild(), 8);
    EXPECT_TRUE(f->imgWeiter->pixmap().isNull());
    EXPECT_EQ(f->imgWeiter->geometry(), vorher);
}

TEST_F(Startmenü, EndButtonEndsTheProgramAtOnce) {
    Starten();
    try {
        f->imgEnde->Click();
        ADD_FAILURE() << "the program went on";
    } catch (const ProgrammBeendet& e) {
        EXPECT_EQ(e.Code, 0);
    }
    EXPECT_TRUE(skript().Meldungen.empty()); // no question first
}

TEST_F(Startmenü, MissingOrBrokenContainerIsToldAndNothingOpens) {
    const std::optional<std::string> inhalte[] = {std::nullopt, "kein Container", ""};
    for (const auto& inhalt : inhalte) {
        skript().Zurücksetzen();
        std::filesystem::remove(ordner / "Tutorial.lumo");
        if (inhalt) ordner.Schreiben("Tutorial.lumo", *inhalt);
        EXPECT_FALSE(tutorial::Main());
        ASSERT_EQ(skript().Meldungen.size(), 1u);
        const auto& m = skript().Meldungen.front();
        EXPECT_NE(m.Text.find((ordner / "Tutorial.lumo").string()), std::string::npos) << m.Text;
        EXPECT_EQ(m.Titel, "Datei nicht gefunden!");
        EXPECT_EQ(m.Symbol, plattform::Symbol::Stopp);
        EXPECT_EQ(m.Knöpfe, plattform::Knöpfe::OK);
    }
}

TEST_F(Startmenü, WithoutTheGamesContainerTheMenuStandsOnBlack) {
    std::filesystem::remove(ordner / "Tarvo.lumo");
    Starten();
    EXPECT_TRUE(f->picHaupt->pixmap().isNull());
    EXPECT_EQ(Leiste(), (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(skript().Meldungen.empty());
}

TEST(Klickfeld, ClickIsALeftPressAndReleaseOverTheLabel) {
    Klickfeld feld("Eintrag", nullptr);
    feld.resize(100, 30);
    int gedrückt = 0, geklickt = 0;
    feld.MouseDown = [&] { ++gedrückt; };
    feld.Click = [&] { ++geklickt; };

    Drücken(&feld, Qt::RightButton);
    Loslassen(&feld, Qt::RightButton);
    EXPECT_EQ(geklickt, 0);
    Drücken(&feld);
    QMouseEvent außerhalb(QEvent::MouseButtonRelease, QPointF(150, 15), QPointF(150, 15), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&feld, &außerhalb);
    EXPECT_EQ(geklickt, 0);
    Drücken(&feld);
    Loslassen(&feld);
    EXPECT_EQ(geklickt, 1);
    EXPECT_EQ(gedrückt, 3);
}
