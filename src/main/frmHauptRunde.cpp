// The main window's turn end, attack buttons and ticker clock, and the window steps the rules of
// the turn end, the battles and the end check ask for.

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "main/Angriffe.h"
#include "main/Fensterdienste.h"
#include "main/LaufLineAnzeige.h"
#include "main/Rundenende.h"
#include "main/Spielspeichern.h"
#include "main/frmHaupt.h"
#include "military/frmSEM.h"
#include "military/frmSES.h"
#include "platform/Hilfe.h"
#include "platform/Host.h"
#include "platform/Zahlen.h"
#include "platform/Zeitweise.h"
#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "shell/frmGewonnen.h"
#include "shell/frmMenü.h"
#include "shell/frmPunktewertung.h"
#include "shell/frmVerlorenE.h"
#include "shell/frmVerlorenG.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "trade/frmHandelsbuch.h"
#include "trade/frmWaren.h"

class Hauptfensterdienste : public Fensterdienste {
public:
    explicit Hauptfensterdienste(frmHaupt& haupt) : h_(haupt) {}

    void Sanduhr() override { forms::Sanduhr(); }
    void Normalzeiger() override { forms::Normalzeiger(); }
    void HilfeZeigen(const std::string& thema) override { plattform::HilfeZeigen(thema); }
    std::string NamenErfragen() override { return plattform::NamenErfragen(); }

    void SpielSpeichern() override { ::SpielSpeichern(); }
    // Its closing closes every building window.
    void IndustrieSchließen() override { forms::Unload<frmIndustrie>(); }
    void FabrikaufträgeNeuBuchen() override { forms::Unload<frmIndustrie>(); }
    // A browsing trade book appends nothing when it closes.
    void HandelsbuchSchließen() override { forms::Unload<frmHandelsbuch>(); }
    void HandelsbuchAlsAbschlussZeigen(Spielzustand&) override { forms::ShowModal<frmHandelsbuch>(); }
    void MarktaufträgeNeuBuchen() override { forms::Unload<frmWaren>(); }

    void AbteilungenAlsUnbesuchtZeigen() override {
        const QPixmap nichtBesucht = forms::Containerbild(203);
        for (QLabel* mark : h_.imgHaupt) mark->setPixmap(nichtBesucht);
    }
    void LagerZeigen() override { h_.LagerbeständeAktualisieren(); }
    bool KeineGeräuscheAngekreuzt() override { return h_.CheckKG->isChecked(); }
    bool KeinenHintergrundAngekreuzt() override { return h_.CheckKH->isChecked(); }
    void GeldUndRundeZeigen(int32_t geld, int32_t runde) override {
        h_.lblG->setText(QString::fromStdString(plattform::Text(geld)));
        h_.lblR->setText(QString::fromStdString(plattform::Text(runde)));
        h_.lblInfo->clear();
    }
    void AngriffsknöpfeFreigeben(Feind e) override {
        h_.cmdFAM[Nr(e)]->setEnabled(true);
        h_.cmdFAS[Nr(e)]->setEnabled(true);
    }
    void AngriffsknöpfeSperren(Feind e) override { h_.AngriffsknöpfeSperren(e); }

    void LandschlachtZeigen(const Landschlachtergebnis& e) override {
        if (frmSEM* f = forms::Show<frmSEM>()) f->ErgebnisZeigen(e);
    }
    void SeeschlachtZeigen(const Seeschlachtergebnis& e) override {
        if (frmSES* f = forms::Show<frmSES>()) f->ErgebnisZeigen(e);
    }
    void SchlachtfensterSchließen() override {
        forms::Unload<frmSEM>();
        forms::Unload<frmSES>();
    }

    void VerlorenEZeigen() override { forms::ShowModal<frmVerlorenE>(); }
    void VerlorenGZeigen() override { forms::ShowModal<frmVerlorenG>(); }
    void GewonnenZeigen() override { forms::ShowModal<frmGewonnen>(); }
    void PunktewertungZeigen() override { forms::ShowModal<frmPunktewertung>(); }
    void MenüZeigen() override { forms::Show<frmMenü>(); }
    // Closed from inside its own handler: the registry destroys it only once no handler runs.
    void HauptfensterSchließen() override { forms::Unload(h_); }
    void SpeicherbefehlAusführen() override { h_.cmdSpeichern_Click(); }

private:
    frmHaupt& h_;
};

std::unique_ptr<Fensterdienste> HauptfensterdiensteFür(frmHaupt& haupt) {
    return std::make_unique<Hauptfensterdienste>(haupt);
}

Rundenkontext frmHaupt::Kontext() {
    return {spiel(), laufzeit(), plattform::zufall(), meldungen(), *dienste_};
}

void frmHaupt::cmdRundebeenden_Click() {
    // A modal window of the turn end blocks the button; a nested loop of a message box must not
    // start a second turn end either.
    if (rundeLäuft_) return;
    plattform::Zeitweise läuft(rundeLäuft_, true);
    Rundenkontext k = Kontext();
    RundeBeenden(k);
}

void frmHaupt::cmdFAM_Click(int Index) {
    Rundenkontext k = Kontext();
    if (Landangriff(k, static_cast<Feind>(Index))) cmdFAM[Index]->setEnabled(false);
}

void frmHaupt::cmdFAS_Click(int Index) {
    Rundenkontext k = Kontext();
    if (Seeangriff(k, static_cast<Feind>(Index))) cmdFAS[Index]->setEnabled(false);
}

void frmHaupt::Timer_Timer() {
    if (Laufband.Tick(meldungen(), *dienste_))
        for (forms::Schaltfläche* k : {cmdWaren, cmdTechnologien, cmdHandelsbuch, cmdStatistik})
            k->BackColor(forms::Hellrot);
    Laufanzeige->Übernehmen(Laufband);
}

void frmHaupt::AngriffsknöpfeSperren(Feind e) {
    cmdFAM[Nr(e)]->setEnabled(false);
    cmdFAS[Nr(e)]->setEnabled(false);
}

void frmHaupt::LaufLineLeeren() {
    meldungen().Leeren();
    Laufband.Zurücksetzen();
    Laufanzeige->Übernehmen(Laufband);
}
