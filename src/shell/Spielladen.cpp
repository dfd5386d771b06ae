#include "shell/Spielladen.h"

#include "forms/Host.h"
#include "forms/Register.h"
#include "shell/frmMenü.h"

namespace {

std::function<void()>& lader() {
    static std::function<void()> l;
    return l;
}

void Platzhalter() {
    forms::host().Meldung("Gespeicherte Spiele können in dieser Version von Tarvo noch nicht geladen werden.",
                          forms::Knöpfe::OK, forms::Symbol::Information, "Spiel laden");
    if (auto* menü = forms::IfLoaded<frmMenü>()) menü->Tag = 1;
}

} // namespace

void SpielLaden() {
    if (lader())
        lader()();
    else
        Platzhalter();
}

void SpielLadenSetzen(std::function<void()> l) {
    lader() = std::move(l);
}
