#pragma once
// The message history: the message log in the order of the log or sorted, its line count, the lines
// still waiting in the main window's queue, and the log printed or emptied. It lives on when the
// main window closes.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

class frmBMa : public forms::Form {
public:
    frmBMa();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Bisherige Meldungen anzeigen"; }

    void cmdAktualisieren_Click();
    void cmdBMl_Click();
    void cmdBMd_Click();
    void cmdOK_Click();
    void optSortiert_Click();
    void optUnsortiert_Click();

    QRadioButton* optUnsortiert;
    QRadioButton* optSortiert;
    QPlainTextEdit* rtfMeldungen;
    QListWidget* lstMeldungen;
    QLabel* lblAdbM;
    QLabel* lblNiW;
    forms::Schaltfläche* cmdAktualisieren;
    forms::Schaltfläche* cmdBMl;
    forms::Schaltfläche* cmdBMd;
    forms::Schaltfläche* cmdOK;

private:
    void MeldungenLaden();
};
