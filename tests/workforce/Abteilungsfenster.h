#pragma once
// The fixture of the workforce window tests: a new game, the built pictures, the windows of the
// departments connected as the program connects them, and the main window when a test wants it.

#include "Neuspiel.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "industry/Gebäudehaken.h"
#include "main/Abteilungsanschlüsse.h"
#include "main/frmHaupt.h"
#include "workforce/Nachbarfenster.h"

#include <QLabel>
#include <filesystem>
#include <string>

class Abteilungsfenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        std::filesystem::create_symlink(GebauterProgrammordner() / "Tarvo.lumo", ordner / "Tarvo.lumo");
        spiel() = Neuspiel();
        laufzeit() = Laufzeit();
        laufzeit().Plattform = 2;
        nachbarfenster() = Nachbarfenster();
        AbteilungsfensterAnschließen();
    }
    void TearDown() override {
        Fenstertest::TearDown();
        nachbarfenster() = Nachbarfenster();
        for (Gebäude g :
             {Gebäude::Universität, Gebäude::Berufsschule, Gebäude::Garnison, Gebäude::Schiffswerft})
            FremdesGebäude(g) = {};
        Auflösungsdialog() = {};
    }

    // The main window of the game, on a small map: its info line and money label answer the others.
    static frmHaupt* Hauptfenster() {
        KarteBemessen(spiel(), 15, 10);
        laufzeit().Rückkehrstatus = 2; // as after a new game
        return forms::Show<frmHaupt>();
    }
    static std::string Info(frmHaupt* h) { return h->Steuerelemente().lblInfo->text().toStdString(); }
};

inline QString Text(const QLabel* l) {
    return l->text();
}
