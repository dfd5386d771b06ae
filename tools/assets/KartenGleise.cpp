#include "KartenGleise.h"

#include "KartenBesitz.h"
#include "KartenGelände.h"
#include "state/Feldwert.h"

#include <string>

namespace {

// A longer line would give the player more than a start.
constexpr int LängsteAnbindung = 12;

bool Küstenfeld(int art) {
    return art >= Feldart::KüsteOben && art <= Feldart::HafenLinks;
}

} // namespace

void StartgleiseLegen(Entwurf& e, Feldpunkt h) {
    if (!RingFrei(e, h))
        throw Kartenbaufehler("um die Hauptstadt (" + std::to_string(h.x + 1) + ", " +
                              std::to_string(h.y + 1) + ") liegt nicht überall ganzes Land");
    std::vector<Feldpunkt> ring;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (e.Besitzer(h.x + dx, h.y + dy) != Spieler)
                throw Kartenbaufehler("um die Hauptstadt liegt Feindesland");
            ring.push_back({h.x + dx, h.y + dy});
            e.SchieneLegen(h.x + dx, h.y + dy);
        }

    // The way to the harbour if there is one, otherwise to the nearest coast.
    const auto weg = Landwege(e, ring, Spieler);
    std::optional<Feldpunkt> ziel;
    for (bool hafen : {true, false}) {
        for (int y = 0; y < e.Höhe(); ++y)
            for (int x = 0; x < e.Breite(); ++x) {
                const int art = e.Art(x, y), w = weg[e.Stelle(x, y)];
                const bool passt =
                    hafen ? art >= Feldart::HafenOben && art <= Feldart::HafenLinks : Küstenfeld(art);
                if (!passt || w < 0 || w > LängsteAnbindung) continue;
                if (!ziel || w < weg[e.Stelle(ziel->x, ziel->y)]) ziel = Feldpunkt{x, y};
            }
        if (ziel) break;
    }
    // Back from the goal, always to a neighbour one step nearer the ring.
    for (auto p = ziel; p && weg[e.Stelle(p->x, p->y)] > 0;) {
        e.SchieneLegen(p->x, p->y);
        const int w = weg[e.Stelle(p->x, p->y)];
        std::optional<Feldpunkt> vorher;
        for (auto& r : Richtungen) {
            const int nx = p->x + r[0], ny = p->y + r[1];
            if (e.LandkanteZu(p->x, p->y, r[0], r[1]) && weg[e.Stelle(nx, ny)] == w - 1 &&
                e.Besitzer(nx, ny) == Spieler) {
                vorher = Feldpunkt{nx, ny};
                break;
            }
        }
        p = vorher;
    }
}

int GleiszustandVon(const Entwurf& e, int x, int y) {
    if (!e.Schiene(x, y) || e.Besitzer(x, y) != Spieler) return 0;
    Gleisstücke stücke;
    for (int i = 0; i < 4; ++i) {
        const int nx = x + Richtungen[i][0], ny = y + Richtungen[i][1];
        if (e.LandkanteZu(x, y, Richtungen[i][0], Richtungen[i][1]) && e.Schiene(nx, ny) &&
            e.Besitzer(nx, ny) == Spieler)
            stücke.set(static_cast<size_t>(i)); // Richtungen and the straight pieces share their order
    }
    return ZustandVon(stücke).value_or(0);
}
