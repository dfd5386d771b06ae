#pragma once
// The host of the tests: it answers dialogs from a script and keeps what was shown, started and
// printed. A dialog the script did not expect fails the test.

#include "platform/Host.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct ProgrammBeendet {
    int Code;
};

struct GezeigteMeldung {
    std::string Text;
    plattform::Knöpfe Knöpfe;
    plattform::Symbol Symbol;
    std::string Titel;
};

struct Programmstart {
    std::string Programm;
    std::vector<std::string> Argumente;
};

class SkriptHost : public plattform::Host {
public:
    // Script.
    std::deque<plattform::Antwort> Antworten;
    std::deque<std::string> Eingaben;
    std::deque<std::string> Dateinamen;
    // Run on each modal window in turn; a window still open afterwards is closed.
    std::deque<std::function<void(forms::Form&)>> ModalSkripte;
    bool StartGelingt = true;
    bool DruckerVorhanden = true;

    // Record.
    std::vector<GezeigteMeldung> Meldungen;
    std::vector<std::pair<std::string, std::string>> Fragen; // input boxes: prompt, title
    std::vector<std::string> Dateidialoge;                   // "speichern:<dir>" or "öffnen:<dir>"
    std::vector<Programmstart> Starts;
    std::vector<std::string> Dateimanager;
    std::vector<std::pair<std::string, std::string>> Hilfefenster;
    std::vector<plattform::Druckauftrag> Drucke;
    std::vector<std::string> ModalFenster; // captions of the windows shown modally

    // The help topics asked for, through the viewer or the game's own window.
    std::vector<std::string> Hilfethemen() const;
    void Zurücksetzen();

    plattform::Antwort Meldung(const std::string& text, plattform::Knöpfe knöpfe, plattform::Symbol symbol,
                               const std::string& titel) override;
    std::string Eingabe(const std::string& frage, const std::string& titel,
                        const std::string& vorgabe) override;
    std::string SpeichernDialog(const std::string& ordner, const std::string& filter,
                                const std::string& titel = "Spiel speichern") override;
    std::string ÖffnenDialog(const std::string& ordner, const std::string& filter) override;
    bool ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente) override;
    bool DateimanagerStarten(const std::string& ordner) override;
    void HilfeAnzeigen(const std::string& thema, const std::string& text) override;
    bool DruckerEingerichtet() override { return DruckerVorhanden; }
    bool Drucken(const plattform::Druckauftrag& auftrag) override;
    void ModalZeigen(forms::Form& fenster) override;
    // Throws ProgrammBeendet, so that a test sees the end of the program.
    [[noreturn]] void Beenden(int code) override;
};

// The scripted host that the test main installs.
SkriptHost& skript();
