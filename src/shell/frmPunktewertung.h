#pragma once
// The score sheet of a won game: the ten categories count up one after the other; the sheet can be
// printed, and its closing writes the score with the player's name into the high-score list.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "shell/Punktewertung.h"

#include <QLabel>
#include <QTimer>
#include <array>
#include <string>

class frmPunktewertung : public forms::Form {
public:
    frmPunktewertung();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Punktewertung"; }

    void Timer_Timer();
    void cmdFertig_Click();
    void cmdOK_Click();
    void cmdDrucken_Click();
    void Picture_Click(int k); // Picture1_Click .. Picture10_Click

    std::array<QLabel*, Kategorien + 1> Picture{}; // 1..10
    std::array<QLabel*, Kategorien + 1> Zähler{};  // lblGeld .. lblTransportkapazität
    QLabel* lblSumme;
    forms::Schaltfläche* cmdDrucken;
    forms::Schaltfläche* cmdFertig;
    forms::Schaltfläche* cmdOK;
    QTimer* Timer;

    Kategoriepunkte Punkte{};
    std::string Punktetext;
    int16_t BonusMarke = 0;
    Hochzählung Zählung{Kategoriepunkte{}};
};
