#include "state/Kartenraster.h"

#include <stdexcept>

size_t Kartenspalte::Stelle(int32_t y) const {
    if (y < 1 || y > Höhe()) throw std::out_of_range("Feld außerhalb der Karte");
    return static_cast<size_t>(y - 1);
}

size_t Kartenraster::Stelle(int32_t x) const {
    if (x < 1 || x > Breite()) throw std::out_of_range("Feld außerhalb der Karte");
    return static_cast<size_t>(x - 1);
}

void Kartenraster::Bemessen(int32_t breite, int32_t höhe) {
    if (breite < 0 || höhe < 0) throw std::invalid_argument("Negative Kartengröße");
    // Built aside first, so that a size too large for memory leaves the old map whole.
    Kartenspalte leer;
    leer.w_.assign(static_cast<size_t>(höhe), 0);
    std::vector<Kartenspalte> neu(static_cast<size_t>(breite), leer);
    spalten_.swap(neu);
    höhe_ = höhe;
}
