#pragma once
// The main window of a running game, as far as the shell needs it: money and turn, the info line,
// the attack buttons, the message queue, the About window and the way back to the main menu. The
// main-window work fills in the departments, the stock panel, the mini map and the turn end.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "main/Meldungen.h"

#include <QLabel>
#include <array>

class frmHaupt : public forms::Form {
public:
    frmHaupt();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Haupt - Menü"; }

    void LagerbeständeAktualisieren();
    void Übersichtgenerieren();

    void cmdZurück_Click();
    void cmdInfo_Click();

    QLabel* lblG;
    QLabel* lblR;
    QLabel* lblInfo;
    forms::Schaltfläche* cmdInfo;
    forms::Schaltfläche* cmdZurück;
    std::array<forms::Schaltfläche*, 6> cmdFAM{}; // 1..5, by Feind
    std::array<forms::Schaltfläche*, 6> cmdFAS{}; // 1..5, by Feind

    // The message queue; the ticker takes its lines from the front.
    Meldungen ListLauf;

private:
    // The quit question; on Yes the main menu is shown and, with Rückkehrstatus 1, this window closes.
    bool SpielAbbrechen();
};
