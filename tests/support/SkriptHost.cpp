#include "SkriptHost.h"

#include "forms/Form.h"
#include "forms/Register.h"

#include <gtest/gtest.h>

std::vector<std::string> SkriptHost::Hilfethemen() const {
    std::vector<std::string> themen;
    for (const auto& s : Starts)
        if (s.Programm.ends_with("doxhilfe.exe") && s.Argumente.size() == 2) themen.push_back(s.Argumente[1]);
    for (const auto& h : Hilfefenster) themen.push_back(h.first);
    return themen;
}

void SkriptHost::Zurücksetzen() {
    *this = SkriptHost();
}

plattform::Antwort SkriptHost::Meldung(const std::string& text, plattform::Knöpfe knöpfe,
                                       plattform::Symbol symbol, const std::string& titel) {
    Meldungen.push_back({text, knöpfe, symbol, titel});
    if (Antworten.empty()) {
        if (knöpfe != plattform::Knöpfe::OK) ADD_FAILURE() << "unexpected question: " << text;
        return knöpfe == plattform::Knöpfe::OK ? plattform::Antwort::OK : plattform::Antwort::Abbrechen;
    }
    auto a = Antworten.front();
    Antworten.pop_front();
    return a;
}

std::string SkriptHost::Eingabe(const std::string& frage, const std::string& titel, const std::string&) {
    Fragen.push_back({frage, titel});
    if (Eingaben.empty()) return {};
    auto e = Eingaben.front();
    Eingaben.pop_front();
    return e;
}

namespace {
std::string Nächster(std::deque<std::string>& d) {
    if (d.empty()) return {};
    auto n = d.front();
    d.pop_front();
    return n;
}
} // namespace

std::string SkriptHost::SpeichernDialog(const std::string& ordner, const std::string&, const std::string&) {
    Dateidialoge.push_back("speichern:" + ordner);
    return Nächster(Dateinamen);
}

std::string SkriptHost::ÖffnenDialog(const std::string& ordner, const std::string&) {
    Dateidialoge.push_back("öffnen:" + ordner);
    return Nächster(Dateinamen);
}

bool SkriptHost::ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente) {
    Starts.push_back({programm, argumente});
    return StartGelingt;
}

bool SkriptHost::DateimanagerStarten(const std::string& ordner) {
    Dateimanager.push_back(ordner);
    return true;
}

void SkriptHost::HilfeAnzeigen(const std::string& thema, const std::string& text) {
    Hilfefenster.push_back({thema, text});
}

bool SkriptHost::Drucken(const plattform::Druckauftrag& auftrag) {
    EXPECT_TRUE(DruckerVorhanden) << "printed with no printer";
    Drucke.push_back(auftrag);
    return true;
}

void SkriptHost::ModalZeigen(forms::Form& fenster) {
    ModalFenster.push_back(fenster.Caption().toStdString());
    ++forms::Handlertiefe();
    fenster.show();
    if (!ModalSkripte.empty()) {
        auto s = std::move(ModalSkripte.front());
        ModalSkripte.pop_front();
        s(fenster);
    }
    if (fenster.Geladen() && fenster.isVisible()) forms::Unload(fenster);
    --forms::Handlertiefe();
}

void SkriptHost::Beenden(int code) {
    throw ProgrammBeendet{code};
}
