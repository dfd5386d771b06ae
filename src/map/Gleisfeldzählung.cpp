#include "map/Gleisfeldzählung.h"

#include "state/Feldwert.h"
#include "services/Abbaugebiete.h"
#include "state/Aufzählungen.h"
#include "state/Spielzustand.h"

void GleisfelderZählen(Spielzustand& s) {
    s.Gleisfelder.Füllen(0);
    for (int32_t x = 1; x <= s.Kartenfelder.Breite(); ++x)
        for (int32_t y = 1; y <= s.Kartenfelder.Höhe(); ++y) {
            const int32_t wert = s.Kartenfelder[x][y];
            if (!HatGleise(wert)) continue;
            if (const auto gebiet = AbbaugebietVon(*FeldartVon(wert))) ++s.Gleisfelder[*gebiet];
        }
}
