#include "military/Bestellung.h"

#include "forms/Zahlen.h"
#include "services/Meldungen.h"

forms::Abstufung Bestellen(std::span<const forms::Grenze> eingänge, int32_t& auftrag, int64_t wunsch,
                           int64_t gebucht, std::string_view meldung, Meldungen& ListLauf) {
    const forms::Abstufung a =
        forms::Abstufen({wunsch, gebucht, auftrag, forms::Untergrenze::Gebucht}, eingänge);
    if (a.geändert) ListLauf.Dazu(meldung, a.wert);
    auftrag = forms::Auf32(a.wert);
    forms::Buchen(eingänge, a.buchen);
    return a;
}
