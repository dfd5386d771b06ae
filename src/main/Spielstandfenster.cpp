#include "main/Spielstandfenster.h"

#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "main/frmHaupt.h"
#include "map/frmKarte.h"
#include "savegame/Ladefenster.h"
#include "savegame/Ladevorgang.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"

namespace {

class Hauptladefenster : public Ladefenster {
public:
    void KartenfensterSchließen() override { ::KartenfensterSchließen(); }
    // Its closing closes every building window. The market, statistics and transport windows join
    // the game with their own subsystems, and with them the checks of the standing orders.
    void AbteilungsfensterSchließen() override { forms::Unload<frmIndustrie>(); }
    void AufträgeNachLadenPrüfen() override {}
    void HauptfensterEinstellen() override {
        if (frmHaupt* haupt = forms::Load<frmHaupt>()) haupt->NachLadenEinstellen();
    }
    void NichtsGeladen() override {
        if (laufzeit().LadenLäuft != 0) return;
        if (frmMenü* menü = forms::IfLoaded<frmMenü>()) menü->Tag = 1;
    }
};

} // namespace

void SpielstandLaden() {
    Hauptladefenster fenster;
    SpielLadenAusführen(fenster);
}
