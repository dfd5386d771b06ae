#pragma once
// The main window of a running game: money, turn and info line, the stock panel, the mini map and
// the ticker; the department buttons, "Runde beenden", the attack buttons, the settings, save, load
// and the way back to the main menu. Other windows queue their messages in its ListLauf.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "main/LaufLine.h"
#include "main/Meldungen.h"
#include "state/Aufzählungen.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>

class Fensterdienste;
class LaufLineAnzeige;
struct Rundenkontext;

// A label that answers a click of the left mouse button (goods pictures, food labels).
class Klickbeschriftung : public QLabel {
public:
    Klickbeschriftung(QWidget* eltern, std::function<void()> klick)
        : QLabel(eltern), klick_(std::move(klick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void()> klick_;
};

// The mini map's picture: a sunken border around one pixel per field, drawn from its image on every
// repaint, so it survives being covered.
class Kartenbild : public QWidget {
public:
    Kartenbild(QWidget* eltern, std::function<void()> klick) : QWidget(eltern), klick_(std::move(klick)) {}
    QImage Bild;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void()> klick_;
};

class frmHaupt : public forms::Form {
public:
    frmHaupt();
    ~frmHaupt() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Haupt - Menü"; }

    // ---- Called by other windows ----
    // The 19 stock labels from Lagerbestand.
    void LagerbeständeAktualisieren();
    // Sizes the mini map to the map and draws it.
    void Übersichtgenerieren();
    // Shows or hides the 38 controls of the stock panel (warehouse check box, loader).
    void LagerpanelZeigen(bool sichtbar);
    // After a load: the queue emptied without logging it, every ticker box back at its start.
    void LaufLineLeeren();
    // After a load: the ticker speed 1 to 3 as the slider sets it; any other value changes nothing.
    void TempoÜbernehmen(int tempo);
    // After a load: each department's mark from AbteilungBesucht.
    void AbteilungsmarkenZeigen();
    // After a load: labels, attack buttons, settings, marks, ticker and stock panel from the state.
    void NachLadenEinstellen();

    // ---- Handlers ----
    void cmdRundebeenden_Click();
    void cmdFAM_Click(int Index);
    void cmdFAS_Click(int Index);
    void cmdIndustrie_Click();
    void cmdTransportwesen_Click();
    void cmdWaren_Click();
    void cmdTechnologien_Click();
    void cmdHandelsbuch_Click();
    void cmdBankwesen_Click();
    void cmdStatistik_Click();
    void cmdHilfeInhalt_Click();
    void cmdHilfeIndex_Click();
    void cmdInfo_Click();
    void mnuHilfe1_Click();
    void mnuHilfe2_Click();
    void mnuInfo_Click();
    void mnuBisherigeMeldungenanzeigen_Click();
    void CheckAS_Click();
    void CheckKH_Click();
    void txtAS_LostFocus();
    void SliderLLG_Change();
    void cmdSpeichern_Click();
    void cmdLaden_Click();
    void cmdZurück_Click();
    void picKarte_Click();
    // picBaumwolle_Click and the others: the good's word in the info line.
    void Lagerbild_Click(Ware w);
    // lblGetreide_Click, lblObst_Click, lblFleisch_Click, lblFisch_Click.
    void Nahrungszahl_Click(Nahrungsart n);
    void Timer_Timer();
    // Right mouse button released over the free area, or over the ticker.
    void Form_MouseUp();
    void txt_MouseUp();

    // ---- Controls ----
    forms::Schaltfläche* cmd;
    QLabel* lblG;
    QLabel* lblR;
    QLabel* lblInfo;

    forms::Schaltfläche* cmdHilfeInhalt;
    forms::Schaltfläche* cmdHilfeIndex;
    forms::Schaltfläche* cmdInfo;
    forms::Schaltfläche* cmdBE;
    QCheckBox* CheckKH;
    QCheckBox* CheckKG;
    QCheckBox* CheckKM;
    QCheckBox* CheckAS;
    QLabel* lblAS1;
    QLineEdit* txtAS;
    QLabel* lblAS2;
    QSlider* SliderLLG;
    QLabel* lblLLG;

    forms::Schaltfläche* cmdIndustrie;
    forms::Schaltfläche* cmdTransportwesen;
    forms::Schaltfläche* cmdWaren;
    forms::Schaltfläche* cmdTechnologien;
    forms::Schaltfläche* cmdHandelsbuch;
    forms::Schaltfläche* cmdBankwesen;
    std::array<QLabel*, 6> imgHaupt{}; // by Abteilung
    forms::Schaltfläche* cmdRundebeenden;

    std::array<forms::Schaltfläche*, 6> cmdFAM{}; // 1..5, by Feind
    std::array<forms::Schaltfläche*, 6> cmdFAS{}; // 1..5, by Feind
    forms::Schaltfläche* cmdStatistik;
    forms::Schaltfläche* cmdZurück;
    forms::Schaltfläche* cmdSpeichern;
    forms::Schaltfläche* cmdLaden;
    forms::Schaltfläche* cmdKarte;
    Kartenbild* picKarte;
    QWidget* fraKarte;

    // The stock panel in its order (Lagerwaren): pic<Ware> and lbl<Ware>.
    std::array<Klickbeschriftung*, 19> Lagerbilder{};
    std::array<Klickbeschriftung*, 19> Lagerzahlen{};
    QLabel* lblWare(Ware w) const;
    QLabel* picWare(Ware w) const;

    QMenu* mnuH;
    QMenu* mnuBMa;
    QTimer* Timer;

    // The message queue; the ticker takes its lines from the front.
    Meldungen ListLauf;
    // The ticker's ring of boxes and its two flags; LaufLineAnzeige shows it.
    LaufLine Laufband;
    std::unique_ptr<LaufLineAnzeige> Laufanzeige;
    // "1" from the factory-expansion dialog when the player confirms.
    int Tag = 0;
    std::array<std::string, 6> Feindfarben; // 1..5, by Feind

private:
    friend class Hauptfensterdienste;
    Rundenkontext Kontext();
    // The quit question; on Yes the main menu is shown and, with Rückkehrstatus 1, this window closes.
    bool SpielAbbrechen();
    // A department button: its window shown modeless and, when it was shown, the department marked
    // as visited in this turn. A department whose window is not part of the game yet shows nothing.
    void AbteilungÖffnen(Abteilung k, const std::function<bool()>& zeigen);
    void HintergrundSetzen();

    std::unique_ptr<Fensterdienste> dienste_;
    bool rundeLäuft_ = false;
};
