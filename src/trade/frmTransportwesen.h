#pragma once
// The transport window: one slider per raw material for the wagons that bring it to the capital
// each turn, with the most this turn allows and the railed fields no worker uses yet. Its figures
// are worked out once, at opening.

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "trade/Transportwesen.h"

#include <QLabel>
#include <array>

class frmTransportwesen : public forms::Form {
public:
    frmTransportwesen();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Transportwesen"; }

    void cmdOK_Click();
    // SliderKohle_Change and the ten others; row i of Transportzeilen.
    void Slider_Change(size_t i);
    // Picture0_Click .. Picture11_Click.
    void Picture_Click(int nummer);

    // By row of Transportzeilen: Slider<X>, lbl<X>, lbl<X>Max, lbl<X>N.
    std::array<forms::Auftragsregler*, 11> Slider{};
    std::array<QLabel*, 11> lbl{}, lblMax{}, lblN{};
    std::array<forms::Bildfeld*, 12> Picture{};
    QLabel* lblTransport;
    QLabel* lblTransportkapazität;
    QLabel* lblTransportkapazitätP;
    QLabel* lblTransportkapazitätN;
    forms::Schaltfläche* cmdOK;
};
