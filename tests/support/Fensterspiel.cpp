#include "Fensterspiel.h"

#include "state/Laufzeit.h"

#include <utility>

void FensterspielEinrichten(const Testordner& ordner, Spielzustand s) {
    std::filesystem::create_symlink(GebauterProgrammordner() / "Tarvo.lumo", ordner / "Tarvo.lumo");
    spiel() = std::move(s);
    laufzeit() = Laufzeit();
    laufzeit().Plattform = 2;
    laufzeit().Warenbilder = 1;
    laufzeit().Rückkehrstatus = 2;
}
