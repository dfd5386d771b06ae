#pragma once
// The disbanding dialog: the player chooses how many of what the calling window named
// (laufzeit().Auflösungskennung) to disband. Shown modally; after a disbanding it closes the calling
// window and shows it again with the new counts, closes the transport window and closes itself.

#include "forms/Auftragsregler.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <QLabel>
#include <string>

class frmEa : public forms::Form {
public:
    frmEa();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Einheit auflösen"; }

    void SliderAE_Change();
    void cmdAuflösen_Click();
    void cmdAbbrechen_Click();

    QLabel* lblAnzahlEinheiten;
    forms::Auftragsregler* SliderAE;
    QLabel* lblAe;
    forms::Schaltfläche* cmdAuflösen;
    forms::Schaltfläche* cmdAbbrechen;

private:
    std::string kennung_; // the code as the caller set it
};
