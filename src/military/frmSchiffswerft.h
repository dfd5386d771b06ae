#pragma once
// The shipyard: ordering ships of the five buildable types on "Bauen", and on "Bereits vorhanden"
// the ships owned, their disbanding, the cargo room and the warships assigned as escorts. The
// Klipper rows show only once the Klipper technology was bought before the window opened.

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Strich.h"
#include "military/Militärgebäude.h"
#include "state/Reihe.h"

#include <array>

template <class T> using ProSchiff = Reihe<T*, 0, 12, Schiffstyp>;

class frmSchiffswerft : public Militärgebäude {
public:
    frmSchiffswerft();
    void Form_Load() override;

    // cmdH_Click … cmdL_Click: the ship's figures and costs in the panel, the shortage lines hidden.
    void cmdSchiff_Click(Schiffstyp t);
    // SliderH_Change … SliderL_Change: the building order of the type.
    void SliderSchiff_Change(Schiffstyp t);
    // cmd_Click(Index): disbands ships of the type.
    void cmd_Click(Schiffstyp t);
    // Slider_Change(Index): the warships of the type escorting the merchant ships.
    void Slider_Change(Kriegsschiffstyp i);

    // Tab 0, by ship type (the five buildable ones): cmdH … cmdL, SliderH … SliderL, lblH … lblL.
    ProSchiff<forms::Schaltfläche> cmdSchiff;
    ProSchiff<forms::Auftragsregler> SliderSchiff;
    ProSchiff<QLabel> lblSchiff;
    QLabel* Picture1;
    QLabel *lblFe, *lblRe, *lblP, *lblRu, *lblG, *lblFr, *lblStoff, *lblBauholz, *lblWaffen, *lblI;
    forms::Bildfeld *pic1, *pic2, *pic3;
    forms::Strich *Line1, *Line2, *Line3;

    // Tab 1: lblHandelsschiffe … lblLinienschiffe and cmd(i) by ship type, the Klipper caption
    // Label4, the escort sliders Slider(0) Fregatten and Slider(1) Linienschiffe with lbl(0), lbl(1).
    ProSchiff<QLabel> lblAnzahl;
    ProSchiff<forms::Schaltfläche> cmd;
    QLabel* Label4;
    std::array<forms::Auftragsregler*, 2> Slider{};
    std::array<QLabel*, 2> lbl{};
    QLabel *lblSb, *lblSv, *lblNn, *lblHK;

private:
    Bedarfsfeld Bedarf;
};
