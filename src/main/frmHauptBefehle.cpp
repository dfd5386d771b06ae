// The main window's commands: departments, help and About, keys and pop-up menus, the settings,
// save and load, and leaving the game.

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "industry/frmIndustrie.h"
#include "main/Spielspeichern.h"
#include "main/frmBMa.h"
#include "main/frmHaupt.h"
#include "map/frmKarte.h"
#include "map/frmÜbersicht.h"
#include "military/frmSEM.h"
#include "military/frmSES.h"
#include "military/frmStatistik.h"
#include "platform/Hilfe.h"
#include "platform/Host.h"
#include "platform/Zahlen.h"
#include "platform/Zeitweise.h"
#include "services/Meldungen.h"
#include "shell/Spielladen.h"
#include "shell/frmInfo.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "trade/frmBankwesen.h"
#include "trade/frmHandelsbuch.h"
#include "trade/frmTransportwesen.h"
#include "trade/frmWaren.h"
#include "workforce/frmTechnologien.h"

#include <QCursor>

// ---- Departments ----

void frmHaupt::AbteilungÖffnen(Abteilung k, const std::function<bool()>& zeigen) {
    const forms::Sanduhrzeit sanduhr;
    if (zeigen && zeigen() && spiel().AbteilungBesucht[k] != 1) {
        spiel().AbteilungBesucht[k] = 1;
        imgHaupt[Nr(k)]->setPixmap(forms::Containerbild(202));
    }
}

void frmHaupt::AbteilungsmarkenZeigen() {
    for (Abteilung k : Alle<Abteilung>())
        imgHaupt[Nr(k)]->setPixmap(forms::Containerbild(spiel().AbteilungBesucht[k] == 1 ? 202 : 203));
}

void frmHaupt::cmdIndustrie_Click() {
    AbteilungÖffnen(Abteilung::Industrie, [] { return forms::Show<frmIndustrie>() != nullptr; });
}

void frmHaupt::cmdTransportwesen_Click() {
    AbteilungÖffnen(Abteilung::Transportwesen, [] { return forms::Show<frmTransportwesen>() != nullptr; });
}

void frmHaupt::cmdWaren_Click() {
    AbteilungÖffnen(Abteilung::Waren, [] { return forms::Show<frmWaren>() != nullptr; });
}

void frmHaupt::cmdTechnologien_Click() {
    AbteilungÖffnen(Abteilung::Technologien, [] { return forms::Show<frmTechnologien>() != nullptr; });
}

void frmHaupt::cmdHandelsbuch_Click() {
    // From turn 2 on its turn box and browse buttons are usable; its check box "Speichern" is for
    // the turn's statement only.
    AbteilungÖffnen(Abteilung::Handelsbuch, [] {
        frmHandelsbuch* buch = forms::Show<frmHandelsbuch>();
        if (buch) buch->BrowsenEinrichten(spiel().Runde > 1);
        return buch != nullptr;
    });
}

void frmHaupt::cmdBankwesen_Click() {
    AbteilungÖffnen(Abteilung::Bankwesen, [] { return forms::Show<frmBankwesen>() != nullptr; });
}

void frmHaupt::cmdStatistik_Click() {
    // Without hourglass and without a visited mark.
    forms::Show<frmStatistik>();
}

// ---- Help, About, keys and menus ----

void frmHaupt::cmdHilfeInhalt_Click() {
    const forms::Sanduhrzeit sanduhr;
    plattform::HilfeZeigen("Inhalt");
}

void frmHaupt::cmdHilfeIndex_Click() {
    const forms::Sanduhrzeit sanduhr;
    plattform::HilfeZeigen("Index");
}

void frmHaupt::cmdInfo_Click() {
    forms::ShowModal<frmInfo>();
}

void frmHaupt::mnuHilfe1_Click() {
    plattform::HilfeZeigen("Inhalt");
}

void frmHaupt::mnuHilfe2_Click() {
    plattform::HilfeZeigen("Index");
}

void frmHaupt::mnuInfo_Click() {
    const forms::Sanduhrzeit sanduhr;
    forms::Show<frmInfo>();
}

void frmHaupt::mnuBisherigeMeldungenanzeigen_Click() {
    const forms::Sanduhrzeit sanduhr;
    forms::Show<frmBMa>();
}

bool frmHaupt::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == forms::vbKeyF1 + 1) {
        mnuInfo_Click();
        return true;
    }
    return forms::Form::Form_KeyDown(KeyCode, Shift);
}

void frmHaupt::Form_MouseUp() {
    mnuH->popup(QCursor::pos());
}

void frmHaupt::txt_MouseUp() {
    mnuBMa->popup(QCursor::pos());
}

void frmHaupt::picKarte_Click() {
    const forms::Sanduhrzeit sanduhr;
    // Closed and shown again, so that the map window starts afresh at the field (1, 1).
    forms::Unload<frmKarte>();
    forms::Show<frmKarte>();
}

// ---- Settings ----

void frmHaupt::CheckAS_Click() {
    const bool an = CheckAS->isChecked();
    lblAS1->setEnabled(an);
    txtAS->setEnabled(an);
    lblAS2->setEnabled(an);
    spiel().AutoSpeichern = an ? 1 : 0;
}

void frmHaupt::txtAS_LostFocus() {
    const double wert = plattform::Val(txtAS->text().toStdString());
    if (wert < 1) txtAS->setText("1");
    const int64_t intervall = plattform::Runden(plattform::Val(txtAS->text().toStdString()));
    // The interval is a 16-bit count: a larger number is taken as the largest and shown so.
    if (intervall > INT16_MAX) txtAS->setText(QString::number(INT16_MAX));
    spiel().AutoSpeichernIntervall = plattform::Auf16(intervall);
}

void frmHaupt::CheckKH_Click() {
    spiel().Hintergrund = CheckKH->isChecked() ? 0 : 1;
    HintergrundSetzen();
}

void frmHaupt::SliderLLG_Change() {
    const auto tempo = TempoVon(SliderLLG->value());
    if (!tempo) return;
    Timer->setInterval(tempo->Intervall);
    lblLLG->setText(tempo->Wort);
    spiel().LaufLineTempo = int16_t(SliderLLG->value());
}

void frmHaupt::TempoÜbernehmen(int tempo) {
    if (!TempoVon(tempo)) return;
    SliderLLG->setValue(tempo);
    // The slider already standing there raises no change, so its handler runs here.
    SliderLLG_Change();
}

// ---- Save and load ----

void frmHaupt::cmdSpeichern_Click() {
    const forms::Sanduhrzeit sanduhr;
    SpielSpeichern();
}

void frmHaupt::cmdLaden_Click() {
    const forms::Sanduhrzeit sanduhr;
    {
        plattform::Zeitweise läuft(laufzeit().LadenLäuft, 1);
        SpielLaden();
    }
    // Also after a cancelled load: the running game's map and stocks are drawn anew.
    Übersichtgenerieren();
    LagerbeständeAktualisieren();
}

void frmHaupt::NachLadenEinstellen() {
    const Spielzustand& s = spiel();
    lblG->setText(QString::fromStdString(plattform::Text(s.Geld)));
    lblR->setText(QString::fromStdString(plattform::Text(s.Runde)));
    for (Feind e : Alle<Feind>()) {
        cmdFAM[Nr(e)]->setEnabled(s.FeindAktiv[e] != 0 && s.AngegriffenMilitär[e] != 1);
        cmdFAS[Nr(e)]->setEnabled(s.FeindAktiv[e] != 0 && s.AngegriffenSchiffe[e] != 1);
    }
    // The check boxes answer clicks only, so each setting is put in place here in full.
    HintergrundSetzen();
    CheckKH->setChecked(s.Hintergrund == 0);
    CheckKG->setChecked(s.Geräusche == 0);
    const bool autosave = s.AutoSpeichern != 0;
    CheckAS->setChecked(autosave);
    lblAS1->setEnabled(autosave);
    txtAS->setEnabled(autosave);
    lblAS2->setEnabled(autosave);
    txtAS->setText(QString::fromStdString(plattform::Text(s.AutoSpeichernIntervall)));
    TempoÜbernehmen(s.LaufLineTempo);
    AbteilungsmarkenZeigen();
    LaufLineLeeren();
    LagerpanelZeigen(s.LagerbeständeAnzeigen != 0);
}

// ---- Leaving the game ----

bool frmHaupt::SpielAbbrechen() {
    const bool ja = plattform::host().Meldung("Wollen Sie das aktuelle Spiel wirklich abbrechen?",
                                              plattform::Knöpfe::JaNein, plattform::Symbol::Keins,
                                              "Abbruch?") == plattform::Antwort::Ja;
    if (ja) {
        forms::Show<frmMenü>();
        if (laufzeit().Rückkehrstatus == 1) forms::Unload(*this);
    }
    laufzeit().Rückkehrstatus = 2;
    return ja;
}

void frmHaupt::cmdZurück_Click() {
    const forms::Sanduhrzeit sanduhr;
    laufzeit().Rückkehrstatus = 1;
    SpielAbbrechen();
}

void frmHaupt::Form_Unload(int& Cancel) {
    bool ja = false;
    if (spiel().Spielstatus != Spielstand::Vorbei && laufzeit().Rückkehrstatus == 0) {
        ja = SpielAbbrechen();
        if (!ja) {
            Cancel = 1;
            return;
        }
    }
    if (laufzeit().Rückkehrstatus == 2 && !ja) {
        Cancel = 1;
        return;
    }
    // The game's other windows, in this order (the department and statistics windows first, as they
    // join the game); the message history stays open.
    forms::Unload<frmIndustrie>();
    forms::Unload<frmTransportwesen>();
    forms::Unload<frmWaren>();
    forms::Unload<frmTechnologien>();
    forms::Unload<frmHandelsbuch>();
    forms::Unload<frmBankwesen>();
    forms::Unload<frmStatistik>();
    forms::Unload<frmKarte>();
    forms::Unload<frmÜbersicht>();
    forms::Unload<frmSEM>();
    forms::Unload<frmSES>();
    forms::Unload<frmInfo>();
    // The lines of a game left in the queue go with its main window; lines queued while none is
    // loaded wait for the next one.
    meldungen().Leeren();
}
