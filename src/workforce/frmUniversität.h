#pragma once
// The university: on "Ausbilden" the player trains raw-material workers from Meister, eleven groups
// with a slider each and a cost panel; on "Bereits vorhanden" he sees each group's workers and level
// and can disband them. A building window of the industry window.

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "forms/Strich.h"

#include <QLabel>
#include <QTabWidget>
#include <array>
#include <string>

class frmUniversität : public forms::Form {
public:
    static constexpr size_t Gruppen = 11;

    frmUniversität();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Universität"; }

    // cmdBK_Click to cmdP_Click: the row's costs per head in the panel, the marker lines hidden.
    void cmdName_Click(size_t zeile);
    // SliderBK_Change to SliderP_Change: the order of the row's group.
    void Slider_Change(size_t zeile);
    // The "Auflösen" button of row k of the second tab.
    void cmd_Click(size_t k);
    void cmdOK_Click();

    QTabWidget* SSTabUniversität;
    forms::Schaltfläche* cmdOK;

    // "Ausbilden": the picture, the cost panel and the rows in the order of Studiengänge.
    QLabel* Picture1;
    QLabel* lblKosten;
    forms::Bildfeld* pic1;
    QLabel* lblMeister;
    forms::Bildfeld* pic2;
    QLabel* lblPapier;
    forms::Bildfeld* lblGeld;
    QLabel* lblG;
    forms::Strich* Line0;
    forms::Strich* Line1;
    forms::Strich* Line2;
    forms::Strich* Line3;
    std::array<forms::Schaltfläche*, Gruppen> cmdName{};  // cmdBK, cmdBE, … cmdP
    std::array<forms::Auftragsregler*, Gruppen> Slider{}; // SliderBK, … SliderP
    std::array<QLabel*, Gruppen> lblAnzahl{};             // lblBK, … lblP

    // "Bereits vorhanden", in its own order (the foresters above the anglers).
    QLabel* Label13;
    std::array<forms::Schaltfläche*, Gruppen> cmd{};
    std::array<QLabel*, Gruppen> lblGruppe{};
    std::array<QLabel*, Gruppen> lblVorhanden{};
    std::array<QLabel*, Gruppen> lblStufe{};
};
