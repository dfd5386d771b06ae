// The page steps: the transition table with its edge cases, and the pages inside the frame, made
// anew at every visit, the new one before the old one closes.

#include "Testumgebung.h"

#include "resources/Lumoformat.h"
#include "tutorial/Klickfeld.h"
#include "tutorial/Navigation.h"
#include "tutorial/Seite.h"
#include "tutorial/Tutorial.h"
#include "tutorial/frmHaupt.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <set>

namespace {

// Records what a step asks of the frame, in order, and keeps the pages and buttons as they stand.
struct Protokoll : tutorial::Seitenwechsel {
    std::vector<std::string> schritte;
    std::set<int> offen;
    bool zurück = false, weiter = true;
    void SeiteÖffnen(int n) override {
        schritte.push_back("auf " + std::to_string(n));
        offen.insert(n);
    }
    void SeiteSchließen(int n) override {
        schritte.push_back("zu " + std::to_string(n));
        offen.erase(n);
    }
    void ZurückZeigen(bool s) override {
        schritte.push_back(s ? "Zurück an" : "Zurück aus");
        zurück = s;
    }
    void WeiterZeigen(bool s) override {
        schritte.push_back(s ? "Weiter an" : "Weiter aus");
        weiter = s;
    }
};

enum class Schritt { Vor, Rück, Menü };

std::string Bild(int id, int mehr = 0) {
    QImage bild(40 + mehr, 20 + mehr, QImage::Format_RGB32);
    bild.fill(QColor(id % 256, 0, 0));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes.toStdString();
}

// Tutorial.lumo with 1 to 15 and 101 to 169; `größer` comes out 30 pixels larger, `ohne` is left out.
std::string Container(int größer = 0, int ohne = 0) {
    std::vector<std::pair<int32_t, std::string>> e;
    for (int id = 1; id <= 169; ++id)
        if ((id <= 15 || id >= 101) && id != ohne) e.push_back({id, Bild(id, id == größer ? 30 : 0)});
    return lumo::ContainerBauen(e);
}

} // namespace

TEST(Seitenschritte, FollowTheTransitionTable) {
    struct Fall {
        int16_t von;
        Schritt schritt;
        int16_t nach;
        std::vector<std::string> schritte;
    };
    const Fall fälle[] = {
        {0, Schritt::Vor, 1, {"auf 1", "Zurück an"}},
        {1, Schritt::Vor, 2, {"auf 2", "zu 1"}},
        {62, Schritt::Vor, 63, {"auf 63", "zu 62"}},
        {63, Schritt::Vor, 64, {"auf 64", "zu 63", "Weiter aus"}},
        {64, Schritt::Vor, 65, {}}, // only through a stale Seite: nothing opens
        {-1, Schritt::Vor, 0, {}},
        {1, Schritt::Rück, 0, {"zu 1", "Zurück aus"}},
        {2, Schritt::Rück, 1, {"auf 1", "zu 2"}},
        {64, Schritt::Rück, 63, {"auf 63", "zu 64", "Weiter an"}},
        {0, Schritt::Rück, -1, {}},
        {65, Schritt::Rück, 64, {}},
        {0, Schritt::Menü, 0, {"Zurück aus"}},
        {30, Schritt::Menü, 0, {"zu 30", "Zurück aus"}},
        {64, Schritt::Menü, 0, {"zu 64", "Weiter an", "Zurück aus"}},
        {65, Schritt::Menü, 0, {"Zurück aus"}},
    };
    for (const auto& f : fälle) {
        Protokoll p;
        int16_t seite = f.von;
        if (f.schritt == Schritt::Vor) tutorial::Vorwärts(seite, p);
        if (f.schritt == Schritt::Rück) tutorial::Rückwärts(seite, p);
        if (f.schritt == Schritt::Menü) tutorial::ZumMenü(seite, p);
        EXPECT_EQ(seite, f.nach) << f.von;
        EXPECT_EQ(p.schritte, f.schritte) << f.von;
    }
}

TEST(Seitenschritte, SixtyFourStepsForwardAndBackKeepOnePageOpen) {
    Protokoll p;
    int16_t seite = 0;
    for (int i = 0; i < 64; ++i) {
        tutorial::Vorwärts(seite, p);
        EXPECT_EQ(p.offen, std::set<int>{seite});
    }
    EXPECT_FALSE(p.weiter);
    for (int i = 0; i < 63; ++i) tutorial::Rückwärts(seite, p);
    EXPECT_EQ(p.offen, std::set<int>{1});
    EXPECT_TRUE(p.weiter);
    tutorial::Rückwärts(seite, p);
    EXPECT_TRUE(p.offen.empty());
    EXPECT_FALSE(p.zurück);
}

class Rahmen : public ::testing::Test {
protected:
    void SetUp() override {
        skript().Zurücksetzen();
        tutorial::werte() = {};
        ordner.Schreiben("Tutorial.lumo", Container());
        f = tutorial::Main();
        ASSERT_TRUE(f);
    }
    void TearDown() override {
        f.reset();
        skript().Zurücksetzen();
    }
    Testordner ordner;
    std::unique_ptr<tutorial::frmHaupt> f;
};

TEST_F(Rahmen, SectionEntriesOpenTheirFirstPageOverThePictureArea) {
    const std::pair<void (tutorial::frmHaupt::*)(), int> einträge[] = {
        {&tutorial::frmHaupt::lblTutorial_Click, 1},
        {&tutorial::frmHaupt::lblHauptmenü_Click, 5},
        {&tutorial::frmHaupt::lblKarte_Click, 51},
        {&tutorial::frmHaupt::lblEditor_Click, 57},
    };
    for (auto [eintrag, seite] : einträge) {
        (f.get()->*eintrag)();
        EXPECT_EQ(tutorial::werte().Seite, seite);
        EXPECT_EQ(f->OffeneSeiten(), std::vector<int>{seite});
        EXPECT_TRUE(f->imgZurück->isVisible());
        const tutorial::Seite* s = f->Seitenfenster(seite);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->geometry(), QRect(0, 0, 1024, 674));
        EXPECT_EQ(s->lbl->text().toStdString().substr(0, std::to_string(seite).size() + 2),
                  std::to_string(seite) + ". ");
        f->lblZzM_Click();
        EXPECT_TRUE(f->OffeneSeiten().empty());
        EXPECT_FALSE(f->imgZurück->isVisible());
    }
}

TEST_F(Rahmen, APageIsMadeAnewAtEveryVisitAndReadsItsPicturesAgain) {
    f->lblEditor_Click(); // 57
    f->imgZurück_Click(); // 56
    f->imgZurück_Click(); // 55
    const tutorial::Seite* vorher = f->Seitenfenster(55);
    ASSERT_TRUE(vorher);
    EXPECT_EQ(vorher->img.at(0)->size(), QSize(40, 20));

    ordner.Schreiben("Tutorial.lumo", Container(158));
    f->imgWeiter_Click();
    EXPECT_EQ(f->OffeneSeiten(), std::vector<int>{56});
    f->imgZurück_Click();
    const tutorial::Seite* nachher = f->Seitenfenster(55);
    ASSERT_TRUE(nachher);
    EXPECT_EQ(nachher->img.at(0)->size(), QSize(70, 50)); // the picture as it is now in the file
}

TEST_F(Rahmen, PagesOfSeveralPicturesReadThemInOrder) {
    tutorial::werte().Seite = 10;
    f->imgWeiter_Click();
    const tutorial::Seite* s = f->Seitenfenster(11);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->img.size(), 3u);
    for (int i = 0; i < 3; ++i) // each picture's red tells its id
        EXPECT_EQ(s->img[i]->pixmap().toImage().pixelColor(0, 0).red(), 112 + i);
}

// The neighbours of a shown page have their pictures decoded ahead: a step onto one shows the
// same pictures, in order, and a picture the container lacks is still told in its place.
TEST_F(Rahmen, PicturesDecodedAheadAreThoseOfTheNeighbour) {
    ordner.Schreiben("Tutorial.lumo", Container(0, 152));
    tutorial::werte().Seite = 9;
    f->imgWeiter_Click(); // 10, its neighbour 11 decoded ahead
    f->imgWeiter_Click();
    const tutorial::Seite* s = f->Seitenfenster(11);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->img.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->img[i]->pixmap().toImage().pixelColor(0, 0).red(), 112 + i);

    tutorial::werte().Seite = 47;
    f->imgWeiter_Click(); // 48, its neighbour 49 ahead
    f->imgWeiter_Click();
    const tutorial::Seite* ohne = f->Seitenfenster(49);
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->img[0]->text().toStdString(), "Bild 152 fehlt in Tutorial.lumo");
}

TEST_F(Rahmen, APictureMissingFromTheContainerIsToldInItsPlace) {
    ordner.Schreiben("Tutorial.lumo", Container(0, 152));
    tutorial::werte().Seite = 48;
    f->imgWeiter_Click();
    const tutorial::Seite* s = f->Seitenfenster(49);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->img[0]->text().toStdString(), "Bild 152 fehlt in Tutorial.lumo");
    f->imgWeiter_Click(); // the tutorial goes on
    EXPECT_EQ(f->OffeneSeiten(), std::vector<int>{50});
}

TEST_F(Rahmen, KeysAndClicksOnAPageChangeNothing) {
    f->lblTutorial_Click();
    tutorial::Seite* s = f->Seitenfenster(1);
    ASSERT_TRUE(s);
    f->Form_MouseMove();
    f->imgWeiter->Bild(8); // as left by the pointer over the forward button
    for (QWidget* w : {static_cast<QWidget*>(s), static_cast<QWidget*>(s->lbl)}) {
        const QPointF p(5, 5);
        for (auto art : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(art, p, w->mapToGlobal(p), Qt::LeftButton,
                          art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
        for (int taste : {Qt::Key_F1, Qt::Key_Escape, Qt::Key_Right}) {
            QKeyEvent k(QEvent::KeyPress, taste, Qt::NoModifier);
            QApplication::sendEvent(w, &k);
        }
    }
    EXPECT_EQ(tutorial::werte().Seite, 1);
    EXPECT_EQ(f->OffeneSeiten(), std::vector<int>{1});
    EXPECT_EQ(f->imgWeiter->Bild(), 8); // the frame's surface handler did not run
    EXPECT_TRUE(skript().Hilfethemen().empty());
}
