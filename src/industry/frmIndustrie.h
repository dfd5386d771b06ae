#pragma once
// The industry overview: the hub of the department. Fourteen buttons open the building windows and
// a frame around each shows whether that building was opened this turn; the icon column shows the
// labour pool, the three kinds of workers and the food the population eats; a right click on a
// worker icon offers "Auflösen". Closing it closes every building window. Other windows refresh its
// numbers by name (forms::Auffrischen: Arbeitskräfte, Arbeiter, Nahrungsbedarf) and never create it.

#include "forms/Anzeige.h"
#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "state/Aufzählungen.h"

#include <QMenu>
#include <array>

// The frame behind a building button (shaIndustrie): light blue, light cyan once visited this turn.
class Gebäuderahmen : public QWidget {
public:
    explicit Gebäuderahmen(QWidget* eltern);
    void Farbe(const QColor& farbe);
    QColor Farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor farbe_;
};

class frmIndustrie : public forms::Form, public forms::Anzeigeempfänger {
public:
    frmIndustrie();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Industrie"; }
    void Auffrischen(forms::Anzeige was) override;

    // cmdSägewerk_Click, cmdMöbelfabrik_Click, … cmdLagerhaus_Click: opens the building's window and
    // marks the building visited this turn.
    void cmdGebäude_Click(Gebäude g);
    // pic1_Click … pic8_Click: the icon's name into the main window's info line.
    void pic_Click(int Index);
    // lblG_Click, lblO_Click, lblFl_Click, lblFi_Click: the food info line.
    void lblNahrung_Click(Nahrungsart n);
    // pic2_MouseUp, pic3_MouseUp, pic4_MouseUp: the right button opens the disbanding menu.
    void picArbeiter_MouseUp(Ausbildungsstufe a, Qt::MouseButton Button);
    void mnuA_Click();
    // The four food needs into lblG, lblO, lblFl, lblFi.
    void NahrungsbedarfAnzeigen();

    // True while the window closes its building windows: their closing must not show it again.
    bool Schließt() const { return schließt_; }

    std::array<forms::Schaltfläche*, 15> cmdGebäude{}; // by Gebäude; slot 12 has none
    std::array<Gebäuderahmen*, 15> shaIndustrie{};     // by Gebäude; slot 12 has none
    std::array<forms::Bildfeld*, 9> pic{};             // pic1 … pic8
    QLabel* lblVA;
    QLabel* lblUA;
    QLabel* lblF;
    QLabel* lblM;
    std::array<forms::Bildfeld*, 4> lblNahrung{}; // lblG, lblO, lblFl, lblFi by Nahrungsart
    forms::Schaltfläche* cmd;
    QMenu* mnuAuflösen;
    QAction* mnuA;

private:
    void ArbeiterAnzeigen();
    bool schließt_ = false;
};

// The overview's outer width in twips, where the factory windows put their left edge (right of the
// main window's left edge); the design width when the overview is not open. Never creates it.
int IndustrieBreite();

// What the building windows do when they close (all but the warehouse): the overview comes to the
// front again, or opens when it is not open; nothing while the overview is itself closing them.
void IndustrieWiederZeigen();

// Puts a building window 825 twips below the main window's top and versatz twips right of its left
// edge: IndustrieBreite() for the factory windows, 660 for the others.
void GebäudePlatzieren(forms::Form& f, int versatz);
