#pragma once
// The map windows on a test map, with the built picture container and a main window for the
// message queue and the money label.

#include "Kartenhilfe.h"
#include "Testumgebung.h"

#include "forms/Register.h"
#include "forms/Tasten.h"
#include "main/frmHaupt.h"
#include "map/frmKarte.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Startwerte.h"

#include <filesystem>

class Kartenfenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        std::filesystem::copy_file(GebauterProgrammordner() / "Tarvo.lumo", ordner / "Tarvo.lumo");
        vorher_ = spiel();
        laufzeitVorher_ = laufzeit();
        Spielen(Karte(30, 20));
    }
    void TearDown() override {
        Fenstertest::TearDown();
        spiel() = vorher_;
        laufzeit() = laufzeitVorher_;
    }
    // A game on this map, the main window open behind the map window.
    void Spielen(Spielzustand s) {
        forms::AlleEntladen();
        StandardfarbenSetzen(s);
        s.Kartenname = "Testland";
        if (s.ScrollSchritt == 0) s.ScrollSchritt = 960;
        spiel() = std::move(s);
        laufzeit() = Laufzeit();
        laufzeit().Plattform = 2;
        haupt = forms::Load<frmHaupt>();
        karte = forms::Show<frmKarte>();
    }
    std::vector<std::string> Meldungen() const { return meldungen().Alle(); }

    frmHaupt* haupt = nullptr;
    frmKarte* karte = nullptr;

private:
    Spielzustand vorher_;
    Laufzeit laufzeitVorher_;
};
