#pragma once
// The statistics window: the war record of the player or of one enemy at a time, chosen by six
// options. It only reads what the battles counted, and only at its start-up and when a side is
// chosen, so a battle fought while it is open shows once the side is chosen anew.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "military/Kriegsbilanz.h"

#include <QLabel>
#include <QRadioButton>
#include <array>

class frmStatistik : public forms::Form {
public:
    frmStatistik();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Statistik"; }

    void optStatistiken_Click(int Index);
    void cmdOK_Click();

    // The eight land rows, in the order of Erststufen.
    std::array<QLabel*, std::size(Erststufen)> lblEinheiten{};
    QLabel *lblPlänkler, *lblInfanterie, *lblGrenadiere, *lblPioniere, *lblHusaren, *lblKürassiere,
        *lblLeichteArtillerie, *lblArtillerie;
    QLabel *lblFregatten, *lblLinienschiffe;
    QLabel *lblGM, *lblVM, *lblGS, *lblVS;
    std::array<QRadioButton*, 6> optStatistiken{}; // 0 the player, 1..5 by Feind
    QLabel* lblAusgeschieden;
    forms::Schaltfläche* cmdOK;

private:
    void EigeneStatistikAnzeigen();
    void Anzeigen(const Kriegsbilanz& b);
};
