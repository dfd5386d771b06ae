// The order slider runs its handler once per value the player reports and never for code.

#include "forms/Auftragsregler.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using forms::Auftragsregler;

namespace {

struct Protokoll {
    std::vector<int> werte;
    void Anschließen(Auftragsregler& r) {
        r.BeiÄnderung([this, &r] { werte.push_back(r.Value()); });
    }
};

} // namespace

TEST(Auftragsregler, CodeSetztStill) {
    Auftragsregler r;
    Protokoll p;
    p.Anschließen(r);
    r.Max(10);
    r.Value(7);
    r.Tag(7);
    r.Max(4); // Qt pulls the value down to 4
    EXPECT_EQ(r.Value(), 4);
    r.Enabled(false);
    r.Enabled(true);
    r.Value(99); // above the maximum: the nearest end, no failure
    EXPECT_EQ(r.Value(), 4);
    r.Value(-3);
    EXPECT_EQ(r.Value(), 0);
    r.Max(-1);
    EXPECT_EQ(r.Max(), 0);
    EXPECT_EQ(r.Tag(), 7);
    EXPECT_TRUE(p.werte.empty());
}

TEST(Auftragsregler, EinLaufJeGemeldetemWert) {
    Auftragsregler r;
    r.Max(10);
    r.SmallChange(1);
    r.LargeChange(5);
    Protokoll p;
    p.Anschließen(r);

    QTest::keyClick(&r, Qt::Key_Right);
    QTest::keyClick(&r, Qt::Key_PageUp);
    r.triggerAction(QAbstractSlider::SliderPageStepSub); // a click on the track
    QTest::keyClick(&r, Qt::Key_End);
    QTest::keyClick(&r, Qt::Key_End); // already there: nothing reported
    // A drag over three positions.
    r.setSliderDown(true);
    for (int pos : {9, 8, 7}) r.setSliderPosition(pos);
    r.setSliderDown(false);
    EXPECT_EQ(p.werte, (std::vector{1, 6, 1, 10, 9, 8, 7}));
}

TEST(Auftragsregler, SenkenImHandlerLöstKeinenZweitenLaufAus) {
    // The step-down sets the value back from inside the handler, and the handler lowers the maximum.
    Auftragsregler r;
    r.Max(10);
    int läufe = 0;
    r.BeiÄnderung([&] {
        ++läufe;
        if (r.Value() > 3) r.Value(3);
        r.Tag(r.Value());
        r.Max(8);
    });
    r.setSliderDown(true);
    r.setSliderPosition(6);
    r.setSliderDown(false);
    EXPECT_EQ(läufe, 1);
    EXPECT_EQ(r.Value(), 3);
    EXPECT_EQ(r.Tag(), 3);
    // The next reported position runs it again.
    QTest::keyClick(&r, Qt::Key_Right);
    EXPECT_EQ(läufe, 2);
    EXPECT_EQ(r.Value(), 3);
}

TEST(Auftragsregler, TicksStayAFewHundredWhateverTheMaximum) {
    struct Fall {
        int64_t max;
        int gefragt; // TickFrequency, 0: not set
        int abstand; // the tick interval the slider ends with
    };
    // Small maxima keep what was asked, or the style's own choice (0); large ones get wider ticks.
    const Fall fälle[] = {
        {10, 0, 0},
        {1000, 0, 0},
        {1000, 2, 5},
        {400, 2, 2},
        {1000000000, 0, 5000000},
        {INT32_MAX, 2, 10737419},
    };
    for (const Fall& f : fälle) {
        Auftragsregler r;
        r.SmallChange(1);
        r.LargeChange(5);
        if (f.gefragt) r.TickFrequency(f.gefragt);
        r.Max(f.max);
        EXPECT_EQ(r.tickInterval(), f.abstand) << f.max;
        EXPECT_EQ(r.singleStep(), 1) << f.max;
        EXPECT_EQ(r.pageStep(), 5) << f.max;
    }
    // Back to a small maximum, the ticks asked for return.
    Auftragsregler r;
    r.TickFrequency(2);
    r.Max(INT32_MAX);
    r.Max(100);
    EXPECT_EQ(r.tickInterval(), 2);
}

// A slider that cannot move must not look like one that can: grey, groove, handle and ticks alike.
TEST(Auftragsregler, GesperrtGrauGezeichnet) {
    auto farbig = [](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += QColor(bild.pixel(x, y)).hsvSaturation() > 32;
        return n;
    };
    Auftragsregler r;
    r.resize(300, 40);
    r.Max(10);
    r.Value(5);
    EXPECT_GT(farbig(r.grab().toImage()), 0) << "the booked part of the groove";
    r.Enabled(false);
    EXPECT_EQ(farbig(r.grab().toImage()), 0);

    r.Value(0);
    const QImage gesperrt = r.grab().toImage();
    r.Enabled(true);
    EXPECT_NE(r.grab().toImage(), gesperrt) << "at 0 too";
}
