#pragma once
// What a load needs of the windows: the main window puts these in place, so that the loader never
// includes a department's or the main window's header.

class Ladefenster {
public:
    virtual ~Ladefenster() = default;

    // The map window and the overview, which would show the former map.
    virtual void KartenfensterSchließen() = 0;
    // frmIndustrie with its building windows and frmWaren when they are loaded, frmStatistik and
    // the transport window when they are open: they show the former game's orders and counts.
    virtual void AbteilungsfensterSchließen() = 0;
    // The departments' checks of the standing orders just loaded, run with Rundenabschluss 0: an
    // order above what stocks, money or capacity allow is lowered; nothing is booked again.
    virtual void AufträgeNachLadenPrüfen() = 0;
    // frmHaupt, loaded hidden when it is not, set from the loaded game: money and turn, attack
    // buttons, settings, department marks; the queue and the ticker emptied without logging them.
    virtual void HauptfensterEinstellen() = 0;
    // Nothing was loaded: from the main menu its Tag 1; from the main window nothing at all.
    virtual void NichtsGeladen() = 0;
};
