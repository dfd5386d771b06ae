#pragma once
// The windows of the turn-end tests: every call is written down in order; the name question and the
// check boxes answer from the test; the modal windows may run a step of the test while they are open.
// What the headless windows do besides (the statement, the re-booking of standing orders) is done here
// too, so the turn-end tests see the departments' part of the turn end.

#include "main/Fensterdienste.h"
#include "state/Bezeichnungen.h"

#include "platform/Zahlen.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class Fensterprotokoll : public OhneFenster {
public:
    std::vector<std::string> Aufrufe;
    std::deque<std::string> Namen; // answers to the name question; "" when none is left
    bool KeineGeräusche = false, KeinHintergrund = false;
    std::function<void()> BeiAbschluss, BeiGewonnen, BeiAutosave, BeiNeubuchung, BeiSchließen;
    std::vector<Landschlachtergebnis> Landschlachten;
    std::vector<Seeschlachtergebnis> Seeschlachten;

    std::vector<std::string> Hilfethemen() const {
        std::vector<std::string> themen;
        for (const std::string& a : Aufrufe)
            if (a.rfind("Hilfe: ", 0) == 0) themen.push_back(a.substr(7));
        return themen;
    }
    bool Aufgerufen(const std::string& aufruf) const {
        for (const std::string& a : Aufrufe)
            if (a == aufruf) return true;
        return false;
    }

    void Sanduhr() override { Aufrufe.push_back("Sanduhr"); }
    void Normalzeiger() override { Aufrufe.push_back("Normalzeiger"); }
    void HilfeZeigen(const std::string& thema) override { Aufrufe.push_back("Hilfe: " + thema); }
    std::string NamenErfragen() override {
        Aufrufe.push_back("Name?");
        if (Namen.empty()) return {};
        std::string n = Namen.front();
        Namen.pop_front();
        return n;
    }
    void SpielSpeichern() override {
        Aufrufe.push_back("Autosave");
        if (BeiAutosave) BeiAutosave();
    }
    void IndustrieSchließen() override { Aufrufe.push_back("Industrie schließen"); }
    void AbteilungenAlsUnbesuchtZeigen() override { Aufrufe.push_back("Abteilungsmarken"); }
    void HandelsbuchSchließen() override { Aufrufe.push_back("Handelsbuch schließen"); }
    void HandelsbuchAlsAbschlussZeigen(Spielzustand& s) override {
        Aufrufe.push_back("Handelsbuch modal");
        OhneFenster::HandelsbuchAlsAbschlussZeigen(s);
        if (BeiAbschluss) BeiAbschluss();
    }
    void FabrikaufträgeNeuBuchen() override {
        Aufrufe.push_back("Fabrikaufträge");
        OhneFenster::FabrikaufträgeNeuBuchen();
        if (BeiNeubuchung) BeiNeubuchung();
    }
    void MarktaufträgeNeuBuchen() override { Aufrufe.push_back("Marktaufträge"); }
    void LagerZeigen() override { Aufrufe.push_back("Lagerbestände"); }
    bool KeineGeräuscheAngekreuzt() override { return KeineGeräusche; }
    bool KeinenHintergrundAngekreuzt() override { return KeinHintergrund; }
    void GeldUndRundeZeigen(int32_t geld, int32_t runde) override {
        Aufrufe.push_back("Labels " + plattform::Text(geld) + " " + plattform::Text(runde));
    }
    void AngriffsknöpfeFreigeben(Feind e) override {
        Aufrufe.push_back("Knöpfe an " + std::string(Feindfarbe(e)));
    }
    void LandschlachtZeigen(const Landschlachtergebnis& e) override {
        Aufrufe.push_back("frmSEM");
        Landschlachten.push_back(e);
    }
    void SeeschlachtZeigen(const Seeschlachtergebnis& e) override {
        Aufrufe.push_back("frmSES");
        Seeschlachten.push_back(e);
    }
    void SchlachtfensterSchließen() override { Aufrufe.push_back("Schlachtfenster schließen"); }
    void VerlorenEZeigen() override { Aufrufe.push_back("frmVerlorenE"); }
    void VerlorenGZeigen() override { Aufrufe.push_back("frmVerlorenG"); }
    void GewonnenZeigen() override {
        Aufrufe.push_back("frmGewonnen");
        if (BeiGewonnen) BeiGewonnen();
    }
    void PunktewertungZeigen() override { Aufrufe.push_back("frmPunktewertung"); }
    void MenüZeigen() override { Aufrufe.push_back("frmMenü"); }
    void HauptfensterSchließen() override {
        Aufrufe.push_back("frmHaupt schließen");
        if (BeiSchließen) BeiSchließen();
    }
    void SpeicherbefehlAusführen() override { Aufrufe.push_back("cmdSpeichern"); }
    void AngriffsknöpfeSperren(Feind e) override {
        Aufrufe.push_back("Knöpfe aus " + std::string(Feindfarbe(e)));
    }
};
