#pragma once
// The new-game window: a random map from the catalogue, or the map choice.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <cstdint>

class frmNeu : public forms::Form {
public:
    frmNeu();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Neu"; }

    void cmdZufälligeKarte_Click();
    void cmdKartewählen_Click();
    void cmdZurück_Click();

    forms::Schaltfläche* cmdZufälligeKarte;
    forms::Schaltfläche* cmdKartewählen;
    forms::Schaltfläche* cmdNeueKarteerstellen;
    forms::Schaltfläche* cmdZurück;

    int16_t HauptstadtVorhanden = 0;
};
