#pragma once
// The map window: 15 x 10 fields of the map as tiles, scrolled by the keypad, moved by the
// overview, with the field under the pointer, the view options on the tab "Karte" and the rail
// tools on the tab "Gleise setzen". The main window closes and reopens it, so it always starts at
// the field (1, 1).

#include "forms/Form.h"
#include "map/Gleisbau.h"
#include "map/Kartenansicht.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

class Kachelansicht;

class frmKarte : public forms::Form {
public:
    frmKarte();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Karte"; }

    // Makes the field the view's top-left one (limited to the map); nothing when it is already,
    // unless a speed option forces the view back onto whole fields.
    void Springen(int32_t XPosLO, int32_t YPosLO);
    // The view origin, the old cmd1.Tag and cmd2.Tag.
    int32_t cmd1Tag() const { return ansicht.X(); }
    int32_t cmd2Tag() const { return ansicht.Y(); }

    void CheckGN_Click();
    void cmdÜbersicht_Click();
    void cmdRückgängig_Click();
    void optSchnell_Click();
    void optMittel_Click();
    void optLangsam_Click();
    void picGleis_Click(int Index);
    void Img_Click(int Index);
    void Img_MouseMove(int Index);
    // The pointer on the strips around the view.
    void Rand_MouseMove();
    // BauauftragLeeren: the last order can no longer be taken back.
    void BauauftragLeeren();

    QTabWidget* tabKarte;
    QCheckBox* CheckGN;
    QRadioButton* optSchnell;
    QRadioButton* optMittel;
    QRadioButton* optLangsam;
    QLabel* lblInfo;
    QLabel* lblZusatz;
    QLabel* lblN;
    QLabel* lblB;
    QLabel* lblH;
    std::array<QLabel*, 4> picGleis{};
    QPushButton* cmdRückgängig;
    QLabel* lblAK;
    QLabel* lblKdlB;
    QLabel* lblX;
    QLabel* lblY;
    QPushButton* cmdÜbersicht;
    Kachelansicht* fraBilder;

    Kartenansicht ansicht;
    Gleisbau bau;

private:
    void Scrollschritt(Scrollrichtung r);
    void Scrollgeschwindigkeit(int16_t schritt);
    void ÜbersichtNachführen();
    void GeldZeigen();
    void BaulabelsZeigen();

    QGroupBox* fra3;
    QGroupBox* fra1;
    QGroupBox* fra2;
    int16_t KarteLädt = 0;
    int16_t SprungErzwingen = 0;
};

// Closes the map window and the overview for real: after another game was loaded no undo record
// and no tile may point into the old map.
void KartenfensterSchließen();
