#include "shell/Spielstarten.h"

#include "services/Abbaugebiete.h"
#include "state/Feldwert.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The kind of a field the player owns; enemy land and invalid values count for nothing.
std::optional<int> EigeneFeldart(int32_t wert) {
    auto f = FeldwertZerlegen(wert);
    if (!f || f->Besitzer != Spieler) return std::nullopt;
    return f->Art;
}

void Zählen(Spielzustand& s, int32_t wert) {
    const auto art = EigeneFeldart(wert);
    if (!art) return;
    if (const auto gebiet = AbbaugebietVon(*art)) ++s.Feldzählung[*gebiet];
}

} // namespace

void KarteAuswerten(Spielzustand& s) {
    s.Feldzählung.Füllen(0);
    const int32_t breite = s.Kartenfelder.Breite(), höhe = s.Kartenfelder.Höhe();
    // Cleared first, so that a map without a capital serves no fields around a capital of an
    // earlier map.
    s.HauptstadtX = 0;
    s.HauptstadtY = 0;
    for (int32_t x = 1; x <= breite; ++x)
        for (int32_t y = 1; y <= höhe; ++y)
            if (EigeneFeldart(s.Kartenfelder[x][y]) == Feldart::Hauptstadt) {
                s.HauptstadtX = static_cast<int16_t>(x);
                s.HauptstadtY = static_cast<int16_t>(y);
            }

    const bool hauptstadt = s.HauptstadtX != 0;
    for (int32_t x = 1; x <= breite; ++x)
        for (int32_t y = 1; y <= höhe; ++y) {
            const int32_t wert = s.Kartenfelder[x][y];
            const int32_t dx = x - s.HauptstadtX, dy = y - s.HauptstadtY;
            const bool nachbar = hauptstadt && std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0);
            if (nachbar || HatGleise(wert)) Zählen(s, wert);
        }
}

void KarteVorbereiten(Spielzustand& s) {
    KarteAuswerten(s);
    for (int g = Nr(Abbaugebiet::Baumwollplantage); g <= Nr(Abbaugebiet::Pferdezucht); ++g)
        s.Gleisfelder[g] = s.Feldzählung[g];
    s.Transport[Transportgut::Obst] = std::min(3, s.Feldzählung[Abbaugebiet::Obstanbau]);
    s.Transport[Transportgut::Getreide] = std::min(7, s.Feldzählung[Abbaugebiet::Getreideanbau]);
    s.Transport[Transportgut::Fleisch] = std::min(1, s.Feldzählung[Abbaugebiet::OffenesGrasland]);
    s.Transport[Transportgut::Fisch] = std::min(1, s.Feldzählung[Abbaugebiet::Küste]);
}

void FeindeAusrüsten(Spielzustand& s) {
    using E = Einheitentyp;
    for (Feind k : Alle<Feind>()) {
        if (s.FeindVorhanden[k] != 1) continue;
        for (E t : {E::Plänkler, E::Infanterie, E::Grenadiere, E::Pioniere, E::Husaren, E::Kürassiere})
            s.Feindeinheiten[t][k] = 3;
        s.Feindeinheiten[E::LeichteArtillerie][k] = 6;
        s.Feindeinheiten[E::Artillerie][k] = 6;
        s.Feindschiffe[Kriegsschiffstyp::Fregatten][k] = 3;
        s.Feindschiffe[Kriegsschiffstyp::Linienschiffe][k] = 6;
    }
}

void SpielBeginnenRegeln(Spielzustand& s) {
    KarteVorbereiten(s);
    FeindeAusrüsten(s);
    for (Feind k : Alle<Feind>()) s.FeindAktiv[k] = s.FeindVorhanden[k];
}
