#pragma once
// The market window: standing buy and sell orders for 19 goods within the merchant cargo room. It
// shows what the market model (Warenmarkt.h) holds and hands it the player's clicks and moves.

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "trade/Warenmarkt.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <memory>

class frmWaren : public forms::Form {
public:
    frmWaren();
    ~frmWaren() override;
    void Form_Load() override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Warenankauf / Warenverkauf"; }

    // SliderF_Change(i) and SliderN_Change(i); row i of Marktwaren.
    void Slider_Change(size_t i);
    // optFK_Click, optFV_Click, optNK_Click, optNV_Click.
    void Option_Click(size_t i, Marktoption option);
    // picBekleidung_Click and the 18 others.
    void Bild_Click(size_t i);

    // By row of Marktwaren (finished goods 0..8, then raw goods 0..9).
    struct Warenzeile {
        QWidget* fra;
        forms::Bildfeld* pic;
        QRadioButton* optK;
        QRadioButton* optV;
        QLabel* lblP;
        QLabel* lblB;
        forms::Auftragsregler* Slider;
        QLabel* lblMenge;
    };
    std::array<Warenzeile, Marktwarenzahl> Zeilen{};
    QLabel* lblHK;
    QLabel* lblVerwendet;
    QTabWidget* SSTabWaren;

private:
    // The row's controls and lblVerwendet from the model, without running a handler.
    void ZeileZeigen(size_t i);

    std::unique_ptr<Warenmarkt> markt_;
};
