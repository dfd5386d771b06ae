#include "main/Spielspeichern.h"

#include "savegame/Speichervorgang.h"
#include "services/Meldungen.h"

namespace {

std::function<void()>& speicherer() {
    static std::function<void()> s;
    return s;
}

} // namespace

void SpielSpeichern() {
    if (speicherer())
        speicherer()();
    else
        SpielSpeichernAusführen(meldungen());
}

void SpielSpeichernSetzen(std::function<void()> s) {
    speicherer() = std::move(s);
}
