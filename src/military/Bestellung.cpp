#include "military/Bestellung.h"

#include "platform/Zahlen.h"
#include "services/Meldungen.h"

plattform::Abstufung Bestellen(std::span<const plattform::Grenze> eingänge, int32_t& auftrag, int64_t wunsch,
                               int64_t gebucht, std::string_view meldung, Meldungen& ListLauf) {
    const plattform::Abstufung a =
        plattform::Abstufen({wunsch, gebucht, auftrag, plattform::Untergrenze::Gebucht}, eingänge);
    if (a.geändert) ListLauf.Dazu(meldung, a.wert);
    auftrag = plattform::Auf32(a.wert);
    plattform::Buchen(eingänge, a.buchen);
    return a;
}
