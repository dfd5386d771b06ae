#pragma once
// The vocational school: the player orders, for this turn, Facharbeiter trained from unskilled
// workers (Slider1) and Meister from Facharbeiter (Slider2). Three picture rows show what each kind of
// worker is worth; clicking a picture explains it in the main window's info line. A building window
// of the industry window.

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "forms/Strich.h"

#include <QLabel>
#include <array>
#include <string>
#include <vector>

struct Lehrgang;

class frmBerufsschule : public forms::Form {
public:
    frmBerufsschule();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Berufsschule"; }

    // The checks of the two orders: the order lowered to what the inputs carry, its short inputs
    // underlined, the line queued and the order stored. Each books only what differs from its Tag.
    void FacharbeiterAusbildungPrüfen();
    void MeisterAusbildungPrüfen();
    void Slider1_Change();
    void Slider2_Change();
    void cmdOK_Click();

    QLabel* Picture1;
    forms::Schaltfläche* cmdOK;
    forms::Strich* Line0;
    forms::Strich* Line00;
    std::vector<forms::Bildfeld*> pic1, pic2, pic3; // what a worker of each kind is worth
    std::vector<forms::Bildfeld*> pic0, pic00;      // the Facharbeiter and the Meister recipe
    forms::Bildfeld* lbl1;
    forms::Bildfeld* lbl2;
    forms::Strich* Line1;
    forms::Strich* Line2;
    forms::Strich* Line3;
    forms::Strich* Line4;
    forms::Strich* Line5;
    forms::Strich* Line6;
    QLabel* lblA1;
    QLabel* lblA2;
    forms::Auftragsregler* Slider1;
    forms::Auftragsregler* Slider2;

private:
    // One order: its course, slider, value label and marker lines (worker or labour, Papier, Geld).
    struct Kurs {
        const Lehrgang* lehrgang;
        forms::Auftragsregler* regler;
        QLabel* anzahl;
        std::array<forms::Strich*, 3> linien;
    };
    void Prüfen(const Kurs& k);
    void Slider_Change(const Kurs& k);
    Kurs facharbeiter_, meister_;
};
