#pragma once
// Where the turn end, the enemy turn, the battles and the end check need the windows: the main
// window fills this in; the rules only call it. Every method runs on the user-interface thread and
// returns when its part is done (the modal windows once they are closed).

#include "military/Landschlacht.h"
#include "military/Seeschlacht.h"
#include "state/Aufzählungen.h"
#include "state/Spielzustand.h"
#include "trade/Handelsbuch.h"

#include <cstdint>
#include <string>

class Meldungen;

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;

    // ---- Everywhere ----
    virtual void Sanduhr() = 0;
    virtual void Normalzeiger() = 0;
    // Opens a help topic without waiting for the viewer (plattform::HilfeZeigen).
    virtual void HilfeZeigen(const std::string& thema) = 0;
    // "Geben Sie Ihren Namen ein." / "Namen eingeben."; "" when cancelled (plattform::NamenErfragen).
    virtual std::string NamenErfragen() = 0;

    // ---- Turn end ----
    // SpielSpeichern of the save games, called with AutoSpeichernLäuft = 1: writes "AutoSave.sav"
    // without a dialog, after flushing the message queue into the log.
    virtual void SpielSpeichern() = 0;
    // Unloads frmIndustrie if it is loaded; its closing closes every building window.
    virtual void IndustrieSchließen() = 0;
    // Every department shown as not yet opened this turn: imgHaupt(0..5) show picture 203.
    virtual void AbteilungenAlsUnbesuchtZeigen() = 0;
    // Unloads frmHandelsbuch if it is open (HandelsbuchRunde is still 0: nothing is appended).
    virtual void HandelsbuchSchließen() = 0;
    // Shows frmHandelsbuch modally with HandelsbuchRunde = 1: the finished turn's statement; its
    // closing appends the record to "handel.lst" when "Speichern" is ticked. Without a window the
    // statement closes at once with the box as the game stores it.
    virtual void HandelsbuchAlsAbschlussZeigen(Spielzustand& s) = 0;
    // After the industry's rule has booked the standing orders again (FabrikaufträgeNeuBuchen of
    // industry/Neubuchung.h, with Rundenabschluss = 1): unloads frmIndustrie if it is loaded, with
    // its building windows, so that none shows the amounts of the turn before.
    virtual void FabrikaufträgeNeuBuchen() = 0;
    // Then, before the market's rule books the standing buy and sell orders again (MarktaufträgeNeuBuchen
    // of trade/Warenmarkt.h): unloads frmWaren if open, which shows the orders of its opening.
    virtual void MarktaufträgeNeuBuchen() = 0;
    // The stocks shown again (frmHaupt.LagerbeständeAktualisieren).
    virtual void LagerZeigen() = 0;
    // The main window's check boxes "Keine Geräusche" (CheckKG) and "Keinen Hintergrund" (CheckKH).
    virtual bool KeineGeräuscheAngekreuzt() = 0;
    virtual bool KeinenHintergrundAngekreuzt() = 0;
    // The money and the turn shown, the info line emptied: lblG, lblR, lblInfo := "".
    virtual void GeldUndRundeZeigen(int32_t geld, int32_t runde) = 0;
    // Enables cmdFAM(e) and cmdFAS(e) again (an enemy still in the game, at the end of a turn).
    virtual void AngriffsknöpfeFreigeben(Feind e) = 0;

    // ---- Battles ----
    // Shows frmSEM or frmSES modeless (an open one is reused) with the result of the battle.
    virtual void LandschlachtZeigen(const Landschlachtergebnis& ergebnis) = 0;
    virtual void SeeschlachtZeigen(const Seeschlachtergebnis& ergebnis) = 0;

    // ---- End check ----
    // Unloads frmSEM and frmSES.
    virtual void SchlachtfensterSchließen() = 0;
    // The end windows, each modal: defeat by loss of forces, defeat by debt, victory (whose
    // "Speichern" sets GewonnenSpeichern, the request "save and play on"), then the score sheet.
    virtual void VerlorenEZeigen() = 0;
    virtual void VerlorenGZeigen() = 0;
    virtual void GewonnenZeigen() = 0;
    virtual void PunktewertungZeigen() = 0;
    // Shows frmMenü modeless.
    virtual void MenüZeigen() = 0;
    // Unloads frmHaupt; its closing handler sees Rückkehrstatus = 1 and asks nothing. No method of
    // this interface that touches the main window is called after it.
    virtual void HauptfensterSchließen() = 0;
    // The main window's save button (cmdSpeichern): the save dialog and the save.
    virtual void SpeicherbefehlAusführen() = 0;
    // Disables cmdFAM(e) and cmdFAS(e) of an enemy that has left the game.
    virtual void AngriffsknöpfeSperren(Feind e) = 0;
};

// For headless runs (benchmark, long games): no window, no help viewer; the name question gives "".
class OhneFenster : public Fensterdienste {
public:
    void Sanduhr() override {}
    void Normalzeiger() override {}
    void HilfeZeigen(const std::string&) override {}
    std::string NamenErfragen() override { return {}; }
    void SpielSpeichern() override {}
    void IndustrieSchließen() override {}
    void AbteilungenAlsUnbesuchtZeigen() override {}
    void HandelsbuchSchließen() override {}
    void HandelsbuchAlsAbschlussZeigen(Spielzustand& s) override {
        if (s.HandelsbuchSpeichern == 0) EintragAnhängen(Abschlusseintrag(s));
    }
    void FabrikaufträgeNeuBuchen() override {}
    void MarktaufträgeNeuBuchen() override {}
    void LagerZeigen() override {}
    bool KeineGeräuscheAngekreuzt() override { return false; }
    bool KeinenHintergrundAngekreuzt() override { return false; }
    void GeldUndRundeZeigen(int32_t, int32_t) override {}
    void AngriffsknöpfeFreigeben(Feind) override {}
    void LandschlachtZeigen(const Landschlachtergebnis&) override {}
    void SeeschlachtZeigen(const Seeschlachtergebnis&) override {}
    void SchlachtfensterSchließen() override {}
    void VerlorenEZeigen() override {}
    void VerlorenGZeigen() override {}
    void GewonnenZeigen() override {}
    void PunktewertungZeigen() override {}
    void MenüZeigen() override {}
    void HauptfensterSchließen() override {}
    void SpeicherbefehlAusführen() override {}
    void AngriffsknöpfeSperren(Feind) override {}
};
