#include "platform/Titelfarben.h"

#include "platform/Zahlen.h"

#include <algorithm>

namespace plattform {

std::vector<Farbe> TitelFarbverlauf(int n) {
    std::vector<Farbe> farben;
    if (n <= 0) return farben;
    double r = 31, g = 34.0 * 256 / 255, b = 33.0 * 65536 / 65280;
    const double dr = (255 - r) / n, dg = (0 - g) / n, db = (0 - b) / n;
    auto k = [](double v) { return static_cast<int>(Runden(std::clamp(v, 0.0, 255.0))); };
    for (int i = 0; i < n; ++i) {
        r += dr;
        g += dg;
        b += db;
        farben.push_back({k(r), k(g), k(b)});
    }
    return farben;
}

Titelstreifen TitelstreifenBerechnen(int fensterbreite, int rahmen) {
    Titelstreifen t;
    t.Innenbreite = fensterbreite - 2 * rahmen;
    t.Anzahl = t.Innenbreite / 8;
    t.Breite = t.Anzahl > 0 ? t.Innenbreite / t.Anzahl : 0;
    return t;
}

} // namespace plattform
