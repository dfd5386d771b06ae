#pragma once
// The technologies window: the six technologies, each offered from its turn on with its price, bought
// once. Its rows are set when it opens; it stays open across turn ends without refreshing.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "state/Aufzählungen.h"

#include <QLabel>
#include <array>
#include <string>

class frmTechnologien : public forms::Form {
public:
    static constexpr size_t Anzahl = 6;

    frmTechnologien();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Technologien"; }

    void cmdTech_Click(size_t Index);
    void cmdOK_Click();

    QLabel* lblTechnologien;
    QLabel* lblKosten;
    QLabel* lblBeschreibung;
    std::array<QLabel*, Anzahl> lblTech{};
    std::array<QLabel*, Anzahl> lblRunde{};
    std::array<QLabel*, Anzahl> lblR{};
    std::array<forms::Schaltfläche*, Anzahl> cmdTech{};
    std::array<QLabel*, Anzahl> lblV{};
    forms::Schaltfläche* cmdOK;

private:
    // The five controls of row i.
    std::array<QWidget*, 5> Reihe(size_t i) const;
    // Shows a bought technology's button as bought and disabled.
    void AlsGekauftZeigen(size_t i);
};
