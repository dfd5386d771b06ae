// The window registry's lifecycle, key preview and help call, as the windows rely on them.

#include "Testumgebung.h"

#include "forms/Form.h"
#include "forms/Register.h"
#include "forms/Schaltfläche.h"
#include "forms/Tasten.h"
#include "platform/Hilfe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

struct Zähler {
    int Laden = 0, Entladen = 0, Zerstört = 0;
};
Zähler zähler;

class frmProbe : public forms::Form {
public:
    frmProbe() { knopf = new forms::Schaltfläche("OK", Fläche()); }
    ~frmProbe() override { ++zähler.Zerstört; }
    void Form_Load() override {
        ++zähler.Laden;
        FlächeTwips(3000, 2000);
    }
    void Form_Unload(int& Cancel) override {
        ++zähler.Entladen;
        if (verweigern) Cancel = 1;
        if (verstecken) {
            Cancel = 1;
            hide();
        }
    }
    std::string Hilfethema() const override { return "Anfangs - Menü"; }

    forms::Schaltfläche* knopf;
    bool verweigern = false, verstecken = false;
};

// A window whose start-up closes it again at once.
class frmSofortZu : public forms::Form {
public:
    void Form_Load() override { forms::Unload(*this); }
};

class Registertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        zähler = {};
    }
};

// A window with a building button and OK as its default and cancel button.
class frmHalten : public forms::Form {
public:
    frmHalten() {
        knopf = new forms::Schaltfläche("Gebäude", Fläche());
        QObject::connect(knopf, &QPushButton::clicked, [this] { ++gedrückt; });
        auto* okKnopf = new forms::Schaltfläche("OK", Fläche());
        QObject::connect(okKnopf, &QPushButton::clicked, [this] { ++ok; });
        OKKnopf(okKnopf);
        feld->setFocusPolicy(Qt::StrongFocus);
        FlächeTwips(3000, 2000);
    }
    bool Form_KeyDown(int KeyCode, int Shift) override {
        tasten.push_back({KeyCode, forms::TasteWiederholt()});
        return Form::Form_KeyDown(KeyCode, Shift);
    }
    forms::Schaltfläche* knopf;
    QWidget* feld = new QWidget(Fläche());
    int gedrückt = 0, ok = 0;
    std::vector<std::pair<int, bool>> tasten;
};

// A key held down: the keyboard repeats it as a release and a press of the same moment, which Qt
// marks as repeats only when it reads both at once.
void Halten(QWidget* w, Qt::Key key, int wiederholungen, bool markiert = false) {
    const QString text = key == Qt::Key_Space ? " " : key == Qt::Key_Return ? "\r" : "";
    quint64 zeit = 1000;
    for (int i = 0; i <= wiederholungen; ++i) {
        QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text, markiert && i > 0);
        druck.setTimestamp(zeit);
        QApplication::sendEvent(w, &druck);
        zeit += i == 0 ? 500 : 33;
        QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text, markiert && i < wiederholungen);
        los.setTimestamp(zeit);
        QApplication::sendEvent(w, &los);
    }
}

} // namespace

TEST_F(Registertest, StartupRunsOncePerLoadAndShowOnlyRaises) {
    EXPECT_EQ(forms::IfLoaded<frmProbe>(), nullptr);
    EXPECT_EQ(zähler.Laden, 0) << "reading a window that is not loaded creates none";
    frmProbe* f = forms::Show<frmProbe>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(forms::Show<frmProbe>(), f);
    EXPECT_EQ(forms::Load<frmProbe>(), f);
    EXPECT_EQ(zähler.Laden, 1);

    ASSERT_TRUE(forms::Unload<frmProbe>());
    forms::Aufräumen();
    EXPECT_EQ(zähler.Zerstört, 1);
    frmProbe* neu = forms::Load<frmProbe>();
    EXPECT_EQ(zähler.Laden, 2) << "a new load starts again from the design values";
    EXPECT_FALSE(neu->isVisible());
}

TEST_F(Registertest, RefusedCloseKeepsTheWindowAndHideInsteadOfClose) {
    frmProbe* f = forms::Show<frmProbe>();
    f->verweigern = true;
    EXPECT_FALSE(forms::Unload<frmProbe>());
    f->close(); // the close box asks the same handler
    EXPECT_EQ(zähler.Entladen, 2);
    EXPECT_EQ(forms::IfLoaded<frmProbe>(), f);
    EXPECT_TRUE(f->isVisible());

    f->verweigern = false;
    f->verstecken = true;
    EXPECT_FALSE(forms::Unload<frmProbe>());
    EXPECT_EQ(forms::IfLoaded<frmProbe>(), f);
    EXPECT_FALSE(f->isVisible());
    forms::Show<frmProbe>();
    EXPECT_EQ(zähler.Laden, 1) << "showing a hidden window runs no start-up";
}

TEST_F(Registertest, DestructionWaitsUntilNoHandlerRuns) {
    frmProbe* f = forms::Show<frmProbe>();
    QPointer<frmProbe> wache(f);
    // A click handler that closes its own window and then still uses it.
    QObject::connect(f->knopf, &QPushButton::clicked, [f] {
        forms::Unload(*f);
        forms::Aufräumen(); // a nested attempt while the handler runs must not destroy it
        f->knopf->setText("danach");
    });
    QTest::mouseClick(f->knopf, Qt::LeftButton);
    EXPECT_EQ(forms::IfLoaded<frmProbe>(), nullptr);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(wache.isNull());
    EXPECT_EQ(zähler.Zerstört, 1);
}

TEST_F(Registertest, AStartupThatClosesItsWindowLeavesNoneOpen) {
    EXPECT_EQ(forms::Show<frmSofortZu>(), nullptr);
    EXPECT_EQ(forms::IfLoaded<frmSofortZu>(), nullptr);
}

TEST_F(Registertest, ClosedWindowTakesNoMoreTimerTicks) {
    frmProbe* f = forms::Show<frmProbe>();
    auto* t = new QTimer(f);
    t->start(1);
    forms::Unload(*f);
    EXPECT_FALSE(t->isActive());
}

TEST_F(Registertest, ModalShowGoesThroughTheHostAndEndsClosed) {
    skript().ModalSkripte.push_back([](forms::Form& f) { EXPECT_TRUE(f.Geladen()); });
    forms::ShowModal<frmProbe>();
    EXPECT_EQ(skript().ModalFenster.size(), 1u);
    EXPECT_EQ(forms::IfLoaded<frmProbe>(), nullptr);
}

TEST_F(Registertest, F1OpensTheWindowTopicWhicheverControlHasTheFocus) {
    frmProbe* f = forms::Show<frmProbe>();
    f->activateWindow();
    f->knopf->setFocus();
    QTest::keyClick(f->knopf, Qt::Key_F1);
    ASSERT_EQ(skript().Starts.size(), 1u);
    const auto& start = skript().Starts.front();
    const std::string pfad = ordner.Pfad().string();
    EXPECT_EQ(start.Programm, pfad + "/doxhilfe.exe");
    EXPECT_EQ(start.Argumente, (std::vector<std::string>{pfad + "/tarvo.dox,", "Anfangs - Menü"}));
}

TEST_F(Registertest, AHeldKeyPressesAButtonOrOKOnce) {
    struct Fall {
        Qt::Key taste;
        bool aufKnopf, markiert;
        int gedrückt, ok;
    };
    for (const Fall fall : {Fall{Qt::Key_Return, true, false, 1, 0}, Fall{Qt::Key_Return, true, true, 1, 0},
                            Fall{Qt::Key_Return, false, false, 0, 1}, Fall{Qt::Key_Space, true, false, 1, 0},
                            Fall{Qt::Key_Space, true, true, 1, 0}, Fall{Qt::Key_Escape, true, false, 0, 1}}) {
        SCOPED_TRACE(QTest::toString(fall.taste) + std::string(fall.markiert ? " marked" : " unmarked"));
        auto* f = forms::Show<frmHalten>();
        QApplication::setActiveWindow(f);
        QWidget* ziel = fall.aufKnopf ? static_cast<QWidget*>(f->knopf) : f->feld;
        ziel->setFocus();
        Halten(ziel, fall.taste, 5, fall.markiert);
        EXPECT_EQ(f->gedrückt, fall.gedrückt);
        EXPECT_EQ(f->ok, fall.ok);
        forms::AlleEntladen();
    }
    // Other keys repeat to the window, which is told that they do; keys pressed anew are no repeats.
    auto* f = forms::Show<frmHalten>();
    Halten(f->knopf, Qt::Key_Left, 2);
    Halten(f->knopf, Qt::Key_Left, 0);
    EXPECT_EQ(f->tasten, (std::vector<std::pair<int, bool>>{{forms::vbKeyLeft, false},
                                                            {forms::vbKeyLeft, true},
                                                            {forms::vbKeyLeft, true},
                                                            {forms::vbKeyLeft, false}}));
}

TEST_F(Registertest, HelpFallsBackToTheGamesOwnWindowWhenTheViewerCannotStart) {
    ordner.Schreiben("tarvo.dox", "[Anfangs - Menü]\r\nDer Anfang.\r\n[Anderes]\r\nx\r\n");
    skript().StartGelingt = false;
    plattform::HilfeZeigen("Anfangs - Menü");
    ASSERT_EQ(skript().Hilfefenster.size(), 1u);
    EXPECT_EQ(skript().Hilfefenster.front(),
              (std::pair<std::string, std::string>{"Anfangs - Menü", "Der Anfang."}));
}
