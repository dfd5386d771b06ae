#pragma once
// The high-score list: every won game of punkte.lst, the highest score first.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <QListWidget>

class frmPunkte : public forms::Form {
public:
    frmPunkte();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Punkte"; }

    void cmdOK_Click();

    QListWidget* Liste;
    forms::Schaltfläche* cmdOK;
};
