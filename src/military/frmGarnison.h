#pragma once
// The garrison: recruiting the eight first tiers of land units on "Ausbilden / Bauen", and on
// "Bereits vorhanden" the units owned, their disbanding and the units assigned to keep internal
// order. Every opening starts afresh from the game state; nothing it holds outlives it.

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Strich.h"
#include "military/Militärgebäude.h"
#include "state/Reihe.h"

template <class T> using ProEinheit = Reihe<T*, 0, 23, Einheitentyp>;

class frmGarnison : public Militärgebäude {
public:
    frmGarnison();
    void Form_Load() override;

    // cmdPl_Click … cmdAr_Click: the unit's figures and costs in the panel, every shortage line hidden.
    void cmdEinheit_Click(Einheitentyp t);
    // SliderPl_Change … SliderAr_Change: the recruiting order of the unit.
    void SliderEinheit_Change(Einheitentyp t);
    // cmd_Click(Index): disbands units of the type.
    void cmd_Click(Einheitentyp k);
    // Slider_Change(Index): the units of the type keeping order.
    void Slider_Change(Einheitentyp k);

    // Tab 0, by unit type (the first tiers only): cmdPl … cmdAr, SliderPl … SliderAr, lblPl … lblAr.
    ProEinheit<forms::Schaltfläche> cmdEinheit;
    ProEinheit<forms::Auftragsregler> SliderEinheit;
    ProEinheit<QLabel> lblEinheit;
    QLabel* Picture1;
    QLabel *lblF, *lblBew, *lblR;
    forms::Bildfeld *pic1, *pic2, *pic3, *pic4, *pic5, *lblGeld;
    QLabel *lblUA, *lblFacharbeiter, *lblMeister, *lblWaffen, *lblPferde, *lblG, *lblU;
    forms::Strich *Line1, *Line2, *Line3, *Line4, *Line5, *Line7;

    // Tab 1, by unit type: the counts lblPlänkler … lblArtillerie, cmd(k), Slider(k) and lbl(k).
    ProEinheit<QLabel> lblAnzahl;
    ProEinheit<forms::Schaltfläche> cmd;
    ProEinheit<forms::Auftragsregler> Slider;
    ProEinheit<QLabel> lbl;
    QLabel *lblEb, *lblEv, *lblNn;

private:
    Bedarfsfeld Bedarf;
    // Works out the need, trims the assignments to it and shows them; queues nothing.
    void OrdnungAktualisieren();
    void Engpässe(bool arbeiter, Ausbildungsstufe art, bool waffen, bool pferde, bool geld);
};
