// The topic index and the general description: their scrolling in whole twips, the arrows held
// wherever the pointer goes, the index's entries and its jumps to a page.

#include "Testumgebung.h"

#include "resources/Lumoformat.h"
#include "tutorial/Klickfeld.h"
#include "tutorial/Rollen.h"
#include "tutorial/Seite.h"
#include "tutorial/Tutorial.h"
#include "tutorial/frmAllgemein.h"
#include "tutorial/frmHaupt.h"
#include "tutorial/frmIndex.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Ticks held in one direction until the panel stops, with the Tops it passed.
std::vector<int> Halten(tutorial::Rollen& r, int16_t richtung, int ticks) {
    std::vector<int> tops;
    r.Scrollrichtung = richtung;
    for (int i = 0; i < ticks; ++i) {
        r.Tick();
        tops.push_back(r.Top);
    }
    r.Scrollrichtung = 0;
    return tops;
}

void Maus(QWidget* w, QEvent::Type art, Qt::MouseButton knopf, QPointF wo) {
    QMouseEvent e(art, wo, w->mapToGlobal(wo), knopf,
                  art == QEvent::MouseButtonPress || art == QEvent::MouseMove ? Qt::MouseButtons(knopf)
                                                                              : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

std::string Pfeilcontainer() {
    std::vector<std::pair<int32_t, std::string>> e;
    for (int id = 1; id <= 169; ++id) {
        if (id > 15 && id < 101) continue;
        QImage bild(30, 60, QImage::Format_RGB32);
        bild.fill(QColor(id % 256, 0, 0));
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        e.push_back({id, bytes.toStdString()});
    }
    return lumo::ContainerBauen(e);
}

} // namespace

TEST(Rollen, IndexRunsDownIn43TicksAndBack) {
    tutorial::Rollen r{400, 30700, 480};
    const auto runter = Halten(r, -1, 45);
    EXPECT_EQ(runter[0], -80);
    EXPECT_EQ(runter[41], -19760);
    EXPECT_EQ(runter[42], -19845); // a last step of 85
    EXPECT_EQ(runter[44], -19845); // and there it stays
    const auto hoch = Halten(r, 1, 44);
    EXPECT_EQ(hoch[0], -19365);
    EXPECT_EQ(hoch[41], 315);
    EXPECT_EQ(hoch[42], 400);
    EXPECT_EQ(hoch[43], 400);
}

TEST(Rollen, DescriptionRunsDownIn11TicksAndBack) {
    tutorial::Rollen r{400, 13500, 300};
    EXPECT_EQ(Halten(r, -1, 12), (std::vector<int>{100, -200, -500, -800, -1100, -1400, -1700, -2000, -2300,
                                                   -2600, -2645, -2645}));
    EXPECT_EQ(Halten(r, 1, 11),
              (std::vector<int>{-2345, -2045, -1745, -1445, -1145, -845, -545, -245, 55, 355, 400}));
    EXPECT_EQ(Halten(r, 1, 2), (std::vector<int>{400, 400})); // at the top the up arrow moves nothing
    EXPECT_EQ(Halten(r, 0, 3), (std::vector<int>{400, 400, 400}));
}

class Rollfenster : public ::testing::Test {
protected:
    void SetUp() override {
        skript().Zurücksetzen();
        tutorial::werte() = {};
        ordner.Schreiben("Tutorial.lumo", Pfeilcontainer());
        f = tutorial::Main();
        ASSERT_TRUE(f);
    }
    void TearDown() override { f.reset(); }
    Testordner ordner;
    std::unique_ptr<tutorial::frmHaupt> f;
};

TEST_F(Rollfenster, AnArrowScrollsWhileHeldAndStopsWhenReleasedAnywhere) {
    tutorial::frmAllgemein d(f.get());
    d.Form_Load();
    Maus(d.imgRunter, QEvent::MouseButtonPress, Qt::RightButton, {5, 5}); // any button
    EXPECT_EQ(d.imgRunter->Bild(), 15);
    d.Timer_Timer();
    Maus(d.imgRunter, QEvent::MouseMove, Qt::RightButton, {300, -200}); // far off the arrow, still held
    EXPECT_EQ(d.imgRunter->Bild(), 14);
    EXPECT_EQ(d.imgHoch->Bild(), 10);
    d.Timer_Timer();
    Maus(d.imgRunter, QEvent::MouseButtonRelease, Qt::RightButton, {300, -200});
    d.Timer_Timer();
    EXPECT_EQ(d.rollen.Top, -200);
    EXPECT_EQ(d.Innen->y(), -13);       // -200 twips
    EXPECT_EQ(d.imgRunter->Bild(), 14); // the release changes no picture
}

TEST_F(Rollfenster, TheIndexListsEveryPageOnceAndOpensAtTheTop) {
    {
        tutorial::frmIndex index(*f);
        index.Form_Load();
        index.rollen.Scrollrichtung = -1;
        for (int i = 0; i < 10; ++i) index.Timer_Timer();
        EXPECT_LT(index.rollen.Top, 0);
        for (int k = 1; k <= 64; ++k) ASSERT_TRUE(index.lblIndex[k]) << k;
        index.lblIndex_MouseMove(61);
        EXPECT_EQ(index.lblIndex[61]->Farbe(), tutorial::Gelb);
        EXPECT_EQ(index.lblIndex[60]->Farbe(), tutorial::Hellrot);
    }
    tutorial::frmIndex wieder(*f);
    wieder.Form_Load();
    EXPECT_EQ(wieder.rollen.Top, 400);
    EXPECT_EQ(wieder.Innen->y(), 27);
    EXPECT_EQ(wieder.lblIndex[61]->Farbe(), tutorial::Hellrot);
    EXPECT_EQ(wieder.imgHoch->Bild(), 10);
    EXPECT_EQ(wieder.imgRunter->Bild(), 13);
}

TEST_F(Rollfenster, IndexEntriesOpenTheirPage) {
    struct Fall {
        int eintrag;
        bool zurück, weiter;
    };
    for (const Fall& fall : {Fall{1, true, true}, Fall{61, true, true}, Fall{64, true, false}}) {
        tutorial::frmIndex index(*f);
        index.Form_Load();
        index.lblIndex[fall.eintrag]->Click();
        EXPECT_FALSE(index.isVisible());
        EXPECT_EQ(tutorial::werte().Seite, fall.eintrag);
        EXPECT_EQ(f->OffeneSeiten(), std::vector<int>{fall.eintrag});
        EXPECT_EQ(f->imgZurück->isVisibleTo(f.get()), fall.zurück) << fall.eintrag;
        EXPECT_EQ(f->imgWeiter->isVisibleTo(f.get()), fall.weiter) << fall.eintrag;
        f->lblZzM_Click();
    }
    // From page 64, back: page 63 with the forward button again.
    tutorial::frmIndex index(*f);
    index.Form_Load();
    index.lblIndex_Click(64);
    f->imgZurück_Click();
    EXPECT_EQ(f->OffeneSeiten(), std::vector<int>{63});
    EXPECT_TRUE(f->imgWeiter->isVisibleTo(f.get()));
}

TEST_F(Rollfenster, ZurückZumMenüClosesTheWindowModally) {
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<tutorial::frmAllgemein*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->lblZzM->Click();
    });
    f->lblBeschreibung_Click(); // returns once the description has closed
    EXPECT_EQ(tutorial::werte().Seite, 0);
    EXPECT_TRUE(f->OffeneSeiten().empty());
}
