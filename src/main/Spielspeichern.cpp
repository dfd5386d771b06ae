#include "main/Spielspeichern.h"

#include "forms/Register.h"
#include "main/frmHaupt.h"
#include "savegame/Speichervorgang.h"

namespace {

std::function<void()>& speicherer() {
    static std::function<void()> s;
    return s;
}

} // namespace

void SpielSpeichern() {
    if (speicherer())
        speicherer()();
    else if (frmHaupt* haupt = forms::IfLoaded<frmHaupt>())
        SpielSpeichernAusführen(haupt->ListLauf);
}

void SpielSpeichernSetzen(std::function<void()> s) {
    speicherer() = std::move(s);
}
