#pragma once
// The bank: on "Börse" each company's share prices of the last 25 turns, its price and fee, the
// price of any past turn and a print-out of all of them; on "Kreditwesen" the credit line and the
// bonds taken and repaid.

#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "trade/Börse.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <array>
#include <vector>

// The chart of one company: the grid, the two axes with the prices and ticks, and the line through
// its prices, in twips of its drawing area.
class Kursbild : public QWidget {
public:
    // The margin left of the drawing area for the price axis's numbers, in twips.
    static constexpr int Rand = 660;
    explicit Kursbild(QWidget* eltern) : QWidget(eltern) {}
    std::vector<Kurspunkt> Punkte;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class frmBankwesen : public forms::Form {
public:
    frmBankwesen();
    void Form_Load() override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Bankwesen"; }

    void cmdAa_Click();
    void cmdAz_Click();
    void cmdOK_Click();
    // With the tab's index 0..4 (company 1..5).
    void cmdKdR_Click(int Index);
    void cmdKd_Click(int Index);

    QTabWidget* SSTabBankwesen;
    QTabWidget* SSTabBörse;
    QLineEdit* txtK;
    QLineEdit* txtWdmaA;
    QLineEdit* txtIdRz;
    QLineEdit* txtAa;
    QLineEdit* txtAz;
    forms::Schaltfläche* cmdAa;
    forms::Schaltfläche* cmdAz;
    forms::Schaltfläche* cmdOK;

    // The controls of one company's tab (control arrays by tab index).
    struct Börsenseite {
        Kursbild* picKurs;
        std::array<QLabel*, 25> lblX{};
        QLineEdit* txtVA;
        QLineEdit* txtA;
        QLineEdit* txtMK;
        QLabel* lblTG;
        QLineEdit* txtGebühren;
        QLineEdit* txtKR;
        QLineEdit* txtKa;
        forms::Schaltfläche* cmdKd;
        forms::Schaltfläche* cmdKdR;
        forms::Schaltfläche* cmdAk;
        forms::Schaltfläche* cmdAv;
    };
    std::array<Börsenseite, 5> Börse{};

private:
    // The credit figures as the state stands now: each click works them out again, so a window
    // left open over a turn end checks the slots of the new turn.
    void KreditZeigen();
};
