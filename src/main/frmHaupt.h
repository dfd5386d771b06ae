#pragma once
// The main window of a running game: money, turn and info line, the stock panel, the mini map and
// the ticker; the department buttons, "Runde beenden", the attack buttons, the settings, save, load
// and the way back to the main menu. Its ticker shows the game's message queue (meldungen()); other
// windows refresh it by name through forms::Auffrischen and never touch its controls.

#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Hauptfenster.h"
#include "forms/Schaltfläche.h"
#include "main/LaufLine.h"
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

// The mini map's picture: a sunken border around one pixel per field, drawn from its image on every
// repaint, so it survives being covered.
class Kartenbild : public forms::Bildfeld {
public:
    explicit Kartenbild(QWidget* eltern) : forms::Bildfeld(eltern) {}
    QImage Bild;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The main window's controls, named as the window's design names them. Only the window itself and its
// tests reach them (frmHaupt::Steuerelemente()).
struct frmHauptSteuerelemente {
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
    std::array<forms::Bildfeld*, 19> Lagerbilder{};
    std::array<forms::Bildfeld*, 19> Lagerzahlen{};

    QMenu* mnuH;
    QMenu* mnuBMa;
    QTimer* Timer;

    // The ticker's ring of boxes and its two flags; LaufLineAnzeige shows it.
    LaufLine Laufband;
    std::unique_ptr<LaufLineAnzeige> Laufanzeige;
    std::array<std::string, 6> Feindfarben; // 1..5, by Feind

    QLabel* lblWare(Ware w) const;
    QLabel* picWare(Ware w) const;
};

class frmHaupt : public forms::Form, public forms::Hauptfensteransicht, private frmHauptSteuerelemente {
public:
    frmHaupt();
    ~frmHaupt() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Haupt - Menü"; }

    // ---- What other windows ask for, by name (forms::Auffrischen, forms::Infozeile) ----
    void Auffrischen(forms::Anzeige was) override;
    void Infozeile(const std::string& text) override;
    int Left() const override { return LeftTwips(); }
    int Top() const override { return TopTwips(); }
    int Width() const override { return WidthTwips(); }
    int Height() const override { return HeightTwips(); }
    // "1" from the factory-expansion dialog when the player confirms.
    int& Tag() override { return tag_; }
    bool KeineGeräuscheAngekreuzt() const override { return CheckKG->isChecked(); }

    // ---- Called by the shell and the loader ----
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
    // cmdFAM(e) and cmdFAS(e) of an enemy not on the map or out of the game.
    void AngriffsknöpfeSperren(Feind e);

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

    // For the window's tests.
    const frmHauptSteuerelemente& Steuerelemente() const { return *this; }

protected:
    void paintEvent(QPaintEvent* e) override;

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
    int tag_ = 0;
    bool rundeLäuft_ = false;
};
