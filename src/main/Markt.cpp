#include "main/Markt.h"

#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <cmath>
#include <limits>

void VerkäufeBezahlen(Spielzustand& s) {
    int64_t erlös = 0;
    for (Fertigware f : Alle<Fertigware>()) erlös = SummeDazu(erlös, int64_t{s.FPreis[f]} * s.FVerkauf[f]);
    for (Rohware n : Alle<Rohware>()) erlös = SummeDazu(erlös, int64_t{s.NPreis[n]} * s.NVerkauf[n]);
    Dazu(s.Geld, erlös);
}

int32_t NeuerPreis(int32_t preis, int32_t verkauf, int32_t kauf, int schritt, int32_t untergrenze,
                   int32_t obergrenze) {
    const double p = preis, S = verkauf, B = kauf;
    // Rounded half to even, kept in floating point: a huge order cannot overflow a conversion.
    double q = std::nearbyint(p - p / 1000 * S + p / 1000 * B + schritt);
    // The bound is tested with the sell term once more; a price driven below 0 by a sell order of
    // more than a thousand units would pass that test, so it is caught on its own.
    if (q < untergrenze || q - q / 1000 * S < untergrenze) q = untergrenze;
    if (q + q / 1000 * B > obergrenze) q = obergrenze;
    q = std::fmin(std::fmax(q, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(q);
}

void PreiseBewegen(Spielzustand& s, plattform::Zufall& zufall) {
    for (Fertigware f : Alle<Fertigware>()) {
        const int r = zufall.Ziehen(11, -5);
        s.FPreis[f] = NeuerPreis(s.FPreis[f], s.FVerkauf[f], s.FKauf[f], r, 800, 1200);
    }
    for (Rohware n : Alle<Rohware>()) {
        const int r = zufall.Ziehen(11, -5);
        s.NPreis[n] = NeuerPreis(s.NPreis[n], s.NVerkauf[n], s.NKauf[n], r, 400, 600);
    }
}
