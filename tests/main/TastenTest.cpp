// Enter and Esc in the game's windows, pressed as a keyboard does: Enter presses the focused command
// button, otherwise the window's default button; Esc presses its cancel button.

#include "Fensterspiel.h"
#include "Spielaufbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "industry/frmFE.h"
#include "industry/frmSägewerk.h"
#include "main/Abteilungsanschlüsse.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "map/Farbeditor.h"
#include "map/frmFdÜä.h"
#include "map/frmÜbersicht.h"
#include "military/frmGarnison.h"
#include "military/frmSchiffswerft.h"
#include "shell/frmKartewählen.h"
#include "shell/frmMenü.h"
#include "shell/frmNeu.h"
#include "shell/frmPunkte.h"
#include "shell/frmVerlorenG.h"
#include "state/Auflösungskennung.h"
#include "workforce/frmEa.h"
#include "workforce/frmTechnologien.h"
#include "workforce/frmUniversität.h"

#include <QTest>
#include <functional>

namespace {

class Tastentest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        ordner.Schreiben("firmen.lst", "5\r\nAlpha\r\nBeta\r\nGamma\r\nDelta\r\nEpsilon\r\n");
        AbteilungsfensterAnschließen();
        plattform::ZufallSetzen(&zufall);
    }
    void TearDown() override {
        Fenstertest::TearDown();
        plattform::ZufallSetzen(nullptr);
    }
    plattform::Uhrzufall zufall{11};
};

template <class F> F* Offen() {
    return forms::IfLoaded<F>();
}
template <class F> bool Zu() {
    return forms::IfLoaded<F>() == nullptr;
}
std::vector<std::string> Fragen() {
    std::vector<std::string> titel;
    for (const auto& m : skript().Meldungen) titel.push_back(m.Titel);
    return titel;
}
const frmHauptSteuerelemente& Haupt() {
    return forms::Show<frmHaupt>()->Steuerelemente();
}
// The colour editor, opened from the map choice's overview, with one colour edited in its working copy.
decltype(Spielzustand::Übersichtsfarbe)& FarbenVorher() {
    static decltype(Spielzustand::Übersichtsfarbe) farben;
    return farben;
}
frmFdÜä* Farbeditor() {
    laufzeit().Übersichtsaufruf = 0;
    forms::Show<frmÜbersicht>()->cmdFarbenändern->click();
    frmFdÜä* f = Offen<frmFdÜä>();
    FarbenVorher() = spiel().Übersichtsfarbe;
    f->txtRot->setText(QString::number((FarbeZerlegen(FarbenVorher()[0]).rot + 1) % 256));
    return f;
}
bool FarbenUnverändert() {
    return spiel().Übersichtsfarbe == FarbenVorher();
}

struct Fall {
    const char* fenster; // window and the control with the focus
    std::function<QWidget*()> fokus;
    Qt::Key taste;
    std::function<bool()> lief; // what ran
};

} // namespace

TEST_F(Tastentest, EnterPressesTheFocusedButtonOrTheDefaultAndEscTheCancelButton) {
    const Fall fälle[] = {
        // A focused button is pressed, whatever the window's default.
        {"Technologien, buy button",
         [] {
             spiel().Runde = 5; // the first technology is offered
             return forms::Show<frmTechnologien>()->cmdTech[0];
         },
         Qt::Key_Return,
         [] {
             return Offen<frmTechnologien>() &&
                    Offen<frmTechnologien>()->cmdTech[0]->text().startsWith("Gekauft");
         }},
        {"colour editor, Abbrechen", [] { return Farbeditor()->cmdAbbrechen; }, Qt::Key_Return,
         [] { return Zu<frmFdÜä>() && FarbenUnverändert() && Fragen().empty(); }},
        {"colour editor, reset", [] { return Farbeditor()->cmdZurücksetzen; }, Qt::Key_Return,
         [] { return Offen<frmFdÜä>() && FarbenUnverändert() && Fragen().empty(); }},
        {"Universität, name button", [] { return forms::Show<frmUniversität>()->cmdName[2]; }, Qt::Key_Return,
         [] { return Offen<frmUniversität>() && Offen<frmUniversität>()->lblG->text() != ""; }},
        {"Garnison, unit button",
         [] { return forms::Show<frmGarnison>()->cmdEinheit[Einheitentyp::Husaren]; }, Qt::Key_Return,
         [] { return Offen<frmGarnison>() && Offen<frmGarnison>()->lblF->text() != ""; }},
        {"Schiffswerft, ship button",
         [] { return forms::Show<frmSchiffswerft>()->cmdSchiff[Schiffstyp::Fregatten]; }, Qt::Key_Return,
         [] { return Offen<frmSchiffswerft>() && Offen<frmSchiffswerft>()->lblFe->text() != ""; }},
        {"Sägewerk, Erweitern", [] { return forms::Show<frmSägewerk>()->cmdErweitern; }, Qt::Key_Return,
         [] {
             return skript().ModalFenster == std::vector<std::string>{"Fabrik erweitern"} &&
                    Offen<frmSägewerk>();
         }},
        {"main menu, Neu", [] { return forms::Show<frmMenü>()->cmdNeu; }, Qt::Key_Return,
         [] { return Offen<frmNeu>() && Offen<frmNeu>()->isVisible() && Zu<frmMenü>(); }},
        {"Tarvo: Neu, Zurück", [] { return forms::Show<frmNeu>()->cmdZurück; }, Qt::Key_Return,
         [] { return Zu<frmNeu>() && Offen<frmMenü>(); }},
        {"main window, Technologien", [] { return Haupt().cmdTechnologien; }, Qt::Key_Return,
         [] { return Offen<frmTechnologien>() && Offen<frmTechnologien>()->isVisible(); }},
        {"main window, Runde beenden", [] { return Haupt().cmdRundebeenden; }, Qt::Key_Return,
         [] { return spiel().Runde == 2; }},
        {"Einheit auflösen, Abbrechen", [] { return forms::Show<frmEa>()->cmdAbbrechen; }, Qt::Key_Return,
         [] { return Zu<frmEa>(); }},
        {"Übersicht, Farben ändern",
         [] {
             laufzeit().Übersichtsaufruf = 0;
             return forms::Show<frmÜbersicht>()->cmdFarbenändern;
         },
         Qt::Key_Return, [] { return Offen<frmFdÜä>() != nullptr; }},
        {"Verloren!, Zum Hauptmenü", [] { return forms::Show<frmVerlorenG>()->cmdZumHauptmenü; },
         Qt::Key_Return, [] { return Zu<frmVerlorenG>(); }},
        // No button has the focus: Enter presses the default, also from a box of one line.
        {"colour editor, number box",
         [] {
             skript().Antworten.push_back(plattform::Antwort::Nein);
             return Farbeditor()->txtGrün;
         },
         Qt::Key_Return,
         [] {
             return Zu<frmFdÜä>() && !FarbenUnverändert() &&
                    Fragen() == std::vector<std::string>{"Übersicht neu laden?"};
         }},
        {"Sägewerk, slider", [] { return forms::Show<frmSägewerk>()->Slider[0]; }, Qt::Key_Return,
         [] { return Zu<frmSägewerk>(); }},
        {"Bisherige Meldungen, message box", [] { return forms::Show<frmBMa>()->rtfMeldungen; },
         Qt::Key_Return, [] { return Zu<frmBMa>(); }},
        {"Punkte, list", [] { return forms::Show<frmPunkte>()->Liste; }, Qt::Key_Return,
         [] { return Zu<frmPunkte>(); }},
        {"Fabrik erweitern, Abbrechen focused: Enter presses it",
         [] { return forms::Show<frmFE>()->cmdAbbrechen; }, Qt::Key_Return,
         [] { return Zu<frmFE>() && forms::Show<frmHaupt>()->Tag() == 0; }},
        // Esc presses the cancel button, wherever the focus is.
        {"Bisherige Meldungen, Esc", [] { return forms::Show<frmBMa>()->cmdBMd; }, Qt::Key_Escape,
         [] { return Zu<frmBMa>(); }},
        {"Punkte, Esc", [] { return forms::Show<frmPunkte>()->cmdOK; }, Qt::Key_Escape,
         [] { return Zu<frmPunkte>(); }},
        {"main window, Esc asks",
         [] {
             skript().Antworten.push_back(plattform::Antwort::Nein);
             return Haupt().cmdTechnologien;
         },
         Qt::Key_Escape,
         [] {
             return Fragen() == std::vector<std::string>{"Abbruch?"} && Offen<frmHaupt>() &&
                    Zu<frmTechnologien>();
         }},
        {"colour editor, Esc on OK", [] { return Farbeditor()->cmdOK; }, Qt::Key_Escape,
         [] { return Zu<frmFdÜä>() && FarbenUnverändert(); }},
        {"map choice, list", [] { return forms::Show<frmKartewählen>()->lstSK; }, Qt::Key_Escape,
         [] { return Zu<frmKartewählen>() && Offen<frmNeu>(); }},
        {"Einheit auflösen, Esc", [] { return forms::Show<frmEa>()->cmdAuflösen; }, Qt::Key_Escape,
         [] { return Zu<frmEa>(); }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.fenster);
        FensterspielEinrichten(ordner, NeuesTestspiel());
        laufzeit().Auflösungskennung = AuflösungskennungVon(Einheitentyp(0));
        skript().Zurücksetzen();
        QWidget* fokus = f.fokus();
        ASSERT_NE(fokus, nullptr);
        skript().Meldungen.clear();
        QApplication::setActiveWindow(fokus->window());
        fokus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fokus, f.taste);
        EXPECT_TRUE(f.lief());
        forms::AlleEntladen();
        std::filesystem::remove(ordner / "Tarvo.lumo");
    }
}
