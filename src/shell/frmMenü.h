#pragma once
// The main menu between games: a new game, a saved game, the high-score list, or the end.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <cstdint>

class frmMenü : public forms::Form {
public:
    frmMenü();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Anfangs - Menü"; }

    void cmdNeu_Click();
    void cmdLaden_Click();
    void cmdPunkte_Click();
    void cmdSpielbeenden_Click();

    forms::Schaltfläche* cmdNeu;
    forms::Schaltfläche* cmdLaden;
    forms::Schaltfläche* cmdPunkte;
    forms::Schaltfläche* cmdSpielbeenden;
    forms::Schaltfläche* cmdBE;

    // The loader writes 1 here when nothing was loaded.
    int Tag = 0;
    // 1 while the menu closes to hand over to a game: its closing then does not end the program.
    int16_t MenüWeiter = 0;
};
