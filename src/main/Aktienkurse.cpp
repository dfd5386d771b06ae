#include "main/Aktienkurse.h"

#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "services/Listendateien.h"
#include "state/Spielzustand.h"

#include <algorithm>

int Kursprozent(int32_t z) {
    for (int m = 1; m <= 50; ++m)
        if (z < 50 * m - m * (m - 1) / 2) return m;
    return 50;
}

int16_t NeuerKurs(int16_t alt, int prozent, bool aufwärts) {
    const double änderung = plattform::Auf16(int64_t{alt} * prozent) / 100.0;
    int64_t neu = plattform::Runden(aufwärts ? alt + änderung : alt - änderung);
    neu = std::min<int64_t>(neu, 240);
    neu = std::max<int64_t>(neu, 10);
    return static_cast<int16_t>(neu);
}

void AktienkurseBewegen(Spielzustand& s, plattform::Zufall& zufall) {
    for (Firma k : Alle<Firma>()) {
        const int prozent = Kursprozent(zufall.Ziehen(1274, 1));
        const bool aufwärts = zufall.Ziehen(2, 0) == 1;

        auto& verlauf = s.Kursverlauf[k];
        int neueStelle;
        if (s.Runde > 25) {
            std::copy(verlauf.begin() + 1, verlauf.end(), verlauf.begin());
            neueStelle = 25;
        } else {
            // A turn below 2 only comes from a damaged save; its price then goes into slot 2.
            neueStelle = std::max<int32_t>(s.Runde, 2);
        }
        verlauf[neueStelle] = NeuerKurs(verlauf[neueStelle - 1], prozent, aufwärts);
        ZeilenAnhängen("kurse" + std::to_string(Nr(k)) + ".lst", {plattform::Text(verlauf[neueStelle])});
    }
}
