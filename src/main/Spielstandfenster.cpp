#include "main/Spielstandfenster.h"

#include "forms/Register.h"
#include "industry/Neubuchung.h"
#include "industry/frmIndustrie.h"
#include "main/frmHaupt.h"
#include "map/frmKarte.h"
#include "military/frmStatistik.h"
#include "savegame/Ladefenster.h"
#include "savegame/Ladevorgang.h"
#include "services/Meldungen.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "trade/Nachladen.h"

namespace {

class Hauptladefenster : public Ladefenster {
public:
    void KartenfensterSchließen() override { ::KartenfensterSchließen(); }
    // The industry's closing closes every building window; the market and the transport window
    // close with the trade's check below.
    void AbteilungsfensterSchließen() override {
        forms::Unload<frmIndustrie>();
        forms::Unload<frmStatistik>();
    }
    // The lines of lowered orders go with the rest of the queue when the main window is set.
    void AufträgeNachLadenPrüfen() override {
        ::AufträgeNachLadenPrüfen(spiel(), meldungen());
        HandelNachLadenPrüfen();
    }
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
