#include "main/Spielspeichern.h"

#include "forms/Host.h"
#include "state/Laufzeit.h"

namespace {

std::function<void()>& speicherer() {
    static std::function<void()> s;
    return s;
}

} // namespace

void SpielSpeichern() {
    if (speicherer()) {
        speicherer()();
        return;
    }
    if (laufzeit().AutoSpeichernLäuft == 1) return;
    forms::host().Meldung("Spiele können in dieser Version von Tarvo noch nicht gespeichert werden.",
                          forms::Knöpfe::OK, forms::Symbol::Information, "Spiel speichern");
}

void SpielSpeichernSetzen(std::function<void()> s) {
    speicherer() = std::move(s);
}
