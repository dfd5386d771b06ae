#include "KartenEntwurf.h"

#include <cmath>

Entwurf::Entwurf(int breite, int höhe)
    : breite_(breite), höhe_(höhe), art_(static_cast<size_t>(breite) * höhe, 201),
      besitzer_(static_cast<size_t>(breite) * höhe, 0), schiene_(static_cast<size_t>(breite) * höhe, 0),
      ecke_(static_cast<size_t>(breite + 1) * (höhe + 1), 0) {}

int Entwurf::Wasserecken(int x, int y) const {
    return EckeWasser(x, y) + EckeWasser(x + 1, y) + EckeWasser(x + 1, y + 1) + EckeWasser(x, y + 1);
}

bool Entwurf::LandkanteZu(int x, int y, int dx, int dy) const {
    if (!Innen(x + dx, y + dy)) return false;
    // The shared edge runs between two corners of the field.
    int ax = x + (dx > 0 ? 1 : 0), ay = y + (dy > 0 ? 1 : 0);
    int bx = dy != 0 ? ax + 1 : ax, by = dx != 0 ? ay + 1 : ay;
    return !EckeWasser(ax, ay) && !EckeWasser(bx, by);
}

std::vector<int> Landwege(const Entwurf& e, const std::vector<Feldpunkt>& starts, int besitzer) {
    std::vector<int> weg(static_cast<size_t>(e.Breite()) * e.Höhe(), -1);
    std::vector<Feldpunkt> reihe;
    for (auto p : starts) {
        if (weg[e.Stelle(p.x, p.y)] >= 0) continue;
        weg[e.Stelle(p.x, p.y)] = 0;
        reihe.push_back(p);
    }
    for (size_t i = 0; i < reihe.size(); ++i) {
        const auto [x, y] = reihe[i];
        for (auto& r : Richtungen) {
            const int nx = x + r[0], ny = y + r[1];
            if (!e.LandkanteZu(x, y, r[0], r[1]) || weg[e.Stelle(nx, ny)] >= 0) continue;
            if (besitzer != JederBesitzer && e.Besitzer(nx, ny) != besitzer) continue;
            weg[e.Stelle(nx, ny)] = weg[e.Stelle(x, y)] + 1;
            reihe.push_back({nx, ny});
        }
    }
    return weg;
}

uint64_t Würfel::Nächste() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Streuwert(uint64_t saat, int x, int y) {
    Würfel w(saat ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) ^ static_cast<uint32_t>(y));
    w.Nächste();
    return w.Bruch();
}

namespace {

double Glatt(double t) {
    return t * t * (3 - 2 * t);
}

double Gitterrauschen(uint64_t saat, double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Glatt(x - fx), ty = Glatt(y - fy);
    const double a = Streuwert(saat, ix, iy), b = Streuwert(saat, ix + 1, iy);
    const double c = Streuwert(saat, ix, iy + 1), d = Streuwert(saat, ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

} // namespace

double Rauschen(uint64_t saat, double x, double y, double zelle, int oktaven) {
    double summe = 0, gewicht = 1, gesamt = 0;
    for (int o = 0; o < oktaven; ++o) {
        summe += gewicht * Gitterrauschen(saat + 7919ULL * o, x / zelle, y / zelle);
        gesamt += gewicht;
        gewicht *= 0.5;
        zelle *= 0.5;
    }
    return summe / gesamt;
}
