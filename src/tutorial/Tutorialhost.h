#pragma once
// The tutorial's host: it shows message boxes and ends the program; it starts, prints and asks
// nothing else, since the tutorial needs nothing more of the outside.

#include "platform/Host.h"

namespace tutorial {

class Tutorialhost : public plattform::Host {
public:
    plattform::Antwort Meldung(const std::string& text, plattform::Knöpfe knöpfe, plattform::Symbol symbol,
                               const std::string& titel) override;
    std::string Eingabe(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string SpeichernDialog(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::string ÖffnenDialog(const std::string&, const std::string&) override { return {}; }
    bool ProgrammStarten(const std::string&, const std::vector<std::string>&) override { return false; }
    bool DateimanagerStarten(const std::string&) override { return false; }
    void HilfeAnzeigen(const std::string&, const std::string&) override {}
    bool DruckerEingerichtet() override { return false; }
    bool Drucken(const plattform::Druckauftrag&) override { return false; }
    void ModalZeigen(forms::Form&) override {}
    [[noreturn]] void Beenden(int code) override;
};

} // namespace tutorial
