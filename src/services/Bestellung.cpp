#include "services/Bestellung.h"

#include "platform/Zahlen.h"
#include "services/Meldungen.h"

plattform::Abstufung Bestellen(std::span<const plattform::Grenze> grenzen, int32_t& auftrag, int64_t wunsch,
                               int64_t gebucht, plattform::Untergrenze untergrenze, std::string_view zeile,
                               Meldungen& ListLauf) {
    const plattform::Abstufung a = plattform::Abstufen({wunsch, gebucht, auftrag, untergrenze}, grenzen);
    if (a.geändert) ListLauf.Dazu(zeile, a.wert);
    auftrag = plattform::Auf32(a.wert);
    plattform::Buchen(grenzen, a.buchen);
    return a;
}
