#pragma once
// The trade book: at the turn end the statement of the finished turn, appended to "handel.lst" when
// it closes with "Speichern" ticked; from the main window a browser of the records of earlier turns.

#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "trade/Handelsbuch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <string>
#include <vector>

class frmHandelsbuch : public forms::Form {
public:
    frmHandelsbuch();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Handelsbuch"; }

    // The main window's part when it shows the book for browsing: from turn 2 on the turn box and
    // the four buttons work; "Speichern" only shows the setting.
    void BrowsenEinrichten(bool ab2Runde);

    void RundeAnzeigen();
    void cmdAnzeigen_Click();
    void cmdL_Click();
    void cmdR_Click();
    void cmdLöschen_Click();
    void cmdOK_Click();

    QLineEdit* txtR;
    forms::Schaltfläche* cmdAnzeigen;
    forms::Schaltfläche* cmdLöschen;
    QCheckBox* CheckSpeichern;
    forms::Schaltfläche* cmdL;
    forms::Schaltfläche* cmdR;
    forms::Schaltfläche* cmdOK;
    std::array<QLabel*, Handelsbuchreihen> lblGP{}, lblGA{}, lblK{}, lblVP{}, lblVA{}, lblG{};
    QLabel* lblSummeG;
    QLabel* lblSummeV;
    QLabel* lblSumme;
    QLabel* lblH;
    QLabel* lblMU;
    QLabel* lblMS;
    QLabel* lblZ;
    QLabel* lblS;
    QLabel* lblGe;

private:
    // The record's rows, sums and summary, each coloured by its sign.
    void EintragZeigen(const Handelsbucheintrag& e);
    // Shows the turn whose text is in the box; false when the file holds no record of it.
    bool Zeigen(const std::vector<std::string>& datei);
    void Suchen(int richtung);
    void Zeilenreihe(int r, bool sichtbar);
    std::array<QLabel*, Handelsbuchreihen * 2> warennamen_{};

    std::optional<Handelsbucheintrag> abschluss_; // the statement, appended on closing
};
