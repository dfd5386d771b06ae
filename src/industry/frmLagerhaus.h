#pragma once
// The warehouse: the stock of the 19 goods as a chart of the four production chains, taken when it
// opens, and the setting whether the main window shows its own row of stocks. It places no orders.

#include "industry/Gebäudefenster.h"
#include "state/Aufzählungen.h"

#include <QCheckBox>
#include <array>

class frmLagerhaus : public Gebäudefenster {
public:
    frmLagerhaus();
    void Form_Load() override;

    // Flips LagerbeständeAnzeigen, by the stored setting, and the main window's stock panel with it.
    void CheckLagerbestände_Click();
    // picBaumwolle_Click … picPferde_Click: the good's word.
    void picWare_Click(int i);
    // lblGetreide_Click, lblObst_Click, lblFisch_Click, lblFleisch_Click: the food info line.
    void lblNahrung_Click(Nahrungsart n);

    QLabel* Picture1;
    QCheckBox* CheckLagerbestände;
    std::array<forms::Bildfeld*, 19> picWare{}; // in the order of the goods table
    std::array<forms::Bildfeld*, 19> lblWare{};

    // The good shown at index i of picWare and lblWare.
    static Ware WareAn(int i);
};
