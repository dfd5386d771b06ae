#include "main/Minikarte.h"

#include "forms/Twips.h"
#include "map/Uebersicht.h"
#include "state/Spielzustand.h"

Minikartenlage MinikarteLegen(int32_t kartenbreite, int32_t kartenhöhe, int fensterbreite) {
    Minikartenlage l;
    const int rand = 2 * Minikartenlage::RandPixel;
    l.BildBreite = forms::Tw(int(kartenbreite) + rand);
    l.BildHöhe = forms::Tw(int(kartenhöhe) + rand);
    l.PanelHöhe = l.BildHöhe + 600;
    l.PanelBreite = l.BildBreite + 300;
    l.PanelLeft = fensterbreite - l.PanelBreite;
    l.SchildTop = Minikartenlage::BildTop + l.BildHöhe + 105;
    l.SchildLeft = l.PanelLeft + l.PanelBreite / 2 - Minikartenlage::SchildBreite / 2;
    l.BildLeft = l.PanelLeft + 120;
    return l;
}

std::vector<int32_t> MinikartenFarben(const Spielzustand& s) {
    const Uebersicht uebersicht(s);
    const Kartenraster& karte = s.Kartenfelder;
    std::vector<int32_t> farben;
    farben.reserve(size_t(karte.Breite()) * size_t(karte.Höhe()));
    for (int32_t y = 1; y <= karte.Höhe(); ++y)
        for (int32_t x = 1; x <= karte.Breite(); ++x)
            farben.push_back(uebersicht.Farbe(karte[x][y]).value_or(0));
    return farben;
}
