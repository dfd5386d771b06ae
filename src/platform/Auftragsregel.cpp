#include "platform/Auftragsregel.h"

#include "platform/Zahlen.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace plattform {

Grenze Grenze::Raum(int64_t raum, int64_t belegt) {
    Grenze g;
    g.raum_ = true;
    g.platz_ = raum;
    g.belegt_ = belegt;
    return g;
}

Grenze Grenze::Eingänge(std::initializer_list<Eingang> eingänge) {
    if (eingänge.size() > MaxEingänge) throw std::invalid_argument("Grenze::Eingänge: zu viele Eingänge");
    Grenze g;
    std::copy(eingänge.begin(), eingänge.end(), g.eingänge_.begin());
    g.anzahl_ = eingänge.size();
    return g;
}

Grenze Grenze::Paarweise(std::initializer_list<Eingang> eingänge) {
    Grenze g = Eingänge(eingänge);
    g.satz_ = 2;
    return g;
}

bool Grenze::Gebrochen(int64_t wert, int64_t gebucht) const {
    return wert > Höchstwert(gebucht);
}

namespace {
constexpr int64_t Unbegrenzt = INT64_MAX / 4;
} // namespace

int64_t Grenze::Höchstwert(int64_t gebucht) const {
    if (raum_) return platz_ - belegt_;
    int64_t höchst = Unbegrenzt;
    for (const Eingang& e : Eingangsliste()) {
        if (e.jeEinheit > 0)
            höchst = std::min(höchst, gebucht + satz_ * plattform::Abgerundet(e.bestand, e.jeEinheit));
        else if (e.bestand < 0)
            höchst = std::min(höchst, -Unbegrenzt); // short at any value
    }
    return höchst;
}

Abstufung Abstufen(const Auftrag& auftrag, std::span<const Grenze> grenzen) {
    if (grenzen.size() > 32) throw std::invalid_argument("Abstufen: zu viele Grenzen");
    const int64_t wunsch = std::max<int64_t>(auftrag.wunsch, 0);
    const int64_t gebucht =
        auftrag.untergrenze == Untergrenze::Gebucht ? std::max<int64_t>(auftrag.gebucht, 0) : 0;
    Abstufung a;
    a.wert = wunsch;
    for (std::size_t i = 0; i < grenzen.size(); ++i) {
        const Grenze& g = grenzen[i];
        const int64_t höchst = g.Höchstwert(auftrag.gebucht);
        if (a.wert <= höchst) continue;
        // An input never lowers below the booked amount nor raises a lower request; a room lowers
        // to what fits.
        const int64_t boden = g.IstRaum() ? 0 : std::min(gebucht, a.wert);
        // Lowering one unit at a time while the limit is broken ends here; at the floor a limit
        // that is still broken keeps its marker, so the player sees what is missing.
        a.wert = std::max(boden, höchst);
        a.markiert |= 1u << i;
        if (g.IstRaum()) continue;
        for (std::size_t j = i + 1; j < grenzen.size(); ++j)
            if (!grenzen[j].IstRaum() && grenzen[j].Gebrochen(wunsch, auftrag.gebucht)) a.markiert |= 1u << j;
    }
    a.buchen = a.wert - auftrag.gebucht;
    a.geändert = a.wert != auftrag.bestellt;
    return a;
}

void Buchen(std::span<const Grenze> grenzen, int64_t einheiten) {
    if (einheiten == 0) return;
    for (const Grenze& g : grenzen)
        for (const Eingang& e : g.Eingangsliste())
            if (e.zähler) *e.zähler = Auf32(*e.zähler - e.jeEinheit * einheiten / g.Satz());
}

} // namespace plattform
