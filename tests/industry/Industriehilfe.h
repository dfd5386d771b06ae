#pragma once
// The industry windows in a new game: the built picture container, a hidden main window for the
// info line, the stock labels and the expansion answer, and the message queue left to the test.

#include "Spielaufbau.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "main/frmHaupt.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

class Industrietest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        std::filesystem::create_symlink(GebauterProgrammordner() / "Tarvo.lumo", ordner / "Tarvo.lumo");
        spiel() = NeuesTestspiel();
        laufzeit() = Laufzeit();
        laufzeit().Plattform = 2;
        laufzeit().Warenbilder = 1;
        haupt = forms::Load<frmHaupt>();
        // The ticker would take the queued lines away while a menu or a dialog runs its loop.
        haupt->Steuerelemente().Timer->stop();
    }

    std::string Info() const { return haupt->Steuerelemente().lblInfo->text().toStdString(); }
    std::string Lagerzahl(Ware w) const { return haupt->Steuerelemente().lblWare(w)->text().toStdString(); }
    static std::vector<std::string> Zeilen() { return meldungen().Alle(); }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }

    // What the next pop-up menu does once it is open: choose its first item, or close it unused.
    static void NächstesMenü(bool wählen) {
        QTimer::singleShot(0, [wählen] {
            auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menü, nullptr);
            if (wählen) {
                QTest::keyClick(menü, Qt::Key_Down);
                QTest::keyClick(menü, Qt::Key_Return);
            }
            if (menü->isVisible()) menü->close();
        });
    }

    frmHaupt* haupt = nullptr;
};
