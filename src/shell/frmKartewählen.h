#pragma once
// The map choice: the catalogue's standard and self-made maps, the size of the selected one, its
// preview in the overview, and the start of a game on it once it has an enemy and the capital.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <QLabel>
#include <QListWidget>
#include <cstdint>

class frmKartewählen : public forms::Form {
public:
    frmKartewählen();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return "Karte wählen"; }

    void lstSK_Click();
    void lstSkK_Click();
    void lstSK_DblClick();
    void lstSkK_DblClick();
    void KarteninfoAnzeigen();
    void cmdÜbersichtanzeigen_Click();
    void cmdKartestarten_Click();
    void cmdZurück_Click();

    QListWidget* lstSK;
    QListWidget* lstSkK;
    QLabel* lblB;
    QLabel* lblH;
    forms::Schaltfläche* cmdÜbersichtanzeigen;
    forms::Schaltfläche* cmdZurück;
    forms::Schaltfläche* cmdKartebearbeiten;
    forms::Schaltfläche* cmdKartelöschen;
    forms::Schaltfläche* cmdKarteexportieren;
    forms::Schaltfläche* cmdKartestarten;
    forms::Schaltfläche* cmdKarteimportieren;

    int16_t HauptstadtVorhanden = 0;
    int16_t KartewählenWeiter = 0;
    int16_t ListenAbgleich = 0;

private:
    void AuswahlÜbernehmen();
    // Reads the map of Kartenname; false, after telling the player, when its entry is faulty.
    bool KarteLesen();
};
