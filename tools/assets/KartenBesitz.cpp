#include "KartenBesitz.h"

#include "KartenGelände.h"
#include "KartenKüste.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>
#include <tuple>

namespace {

bool IstOffenesWasser(const Entwurf& e, int x, int y) {
    return e.Innen(x, y) && e.Art(x, y) == Feldart::Wasser;
}

// A straight coast whose water side looks onto open water: room for a harbour.
bool Hafenplatz(const Entwurf& e, int x, int y) {
    const int seite = WasserseiteVon(e.Art(x, y));
    if (seite < 0 || HafenVon(e.Art(x, y)) == 0) return false;
    const int gegen = seite ^ 1; // oben <-> unten, rechts <-> links
    const int lx = x + Richtungen[gegen][0], ly = y + Richtungen[gegen][1];
    return IstOffenesWasser(e, x + Richtungen[seite][0], y + Richtungen[seite][1]) && e.Innen(lx, ly) &&
           e.GanzLand(lx, ly) && e.Besitzer(lx, ly) == e.Besitzer(x, y);
}

int64_t Abstand2(Feldpunkt a, Feldpunkt b) {
    const int64_t dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The largest piece of land that rails could join, by field.
std::vector<uint8_t> GrößtesLand(const Entwurf& e) {
    std::vector<int> stück(static_cast<size_t>(e.Breite()) * e.Höhe(), -1);
    std::vector<size_t> größe;
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x) {
            if (stück[e.Stelle(x, y)] >= 0 || !e.GanzLand(x, y)) continue;
            auto weg = Landwege(e, {{x, y}}, JederBesitzer);
            size_t n = 0;
            for (size_t i = 0; i < weg.size(); ++i)
                if (weg[i] >= 0) stück[i] = static_cast<int>(größe.size()), ++n;
            größe.push_back(n);
        }
    std::vector<uint8_t> im(stück.size(), 0);
    if (größe.empty()) return im;
    const int größtes = static_cast<int>(std::max_element(größe.begin(), größe.end()) - größe.begin());
    for (size_t i = 0; i < stück.size(); ++i) im[i] = stück[i] == größtes;
    return im;
}

} // namespace

bool RingFrei(const Entwurf& e, Feldpunkt p) {
    if (p.x < 1 || p.y < 1 || p.x > e.Breite() - 2 || p.y > e.Höhe() - 2) return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!e.GanzLand(p.x + dx, p.y + dy)) return false;
    return true;
}

Feldpunkt HauptstadtWählen(const Entwurf& e, const Kartenrezept& r) {
    if (r.Hauptstadt) {
        if (!RingFrei(e, *r.Hauptstadt))
            throw Kartenbaufehler(r.Datei + ": um die Hauptstadt liegt nicht überall Land");
        return *r.Hauptstadt;
    }
    std::vector<Feldpunkt> häfen;
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x)
            if (Hafenplatz(e, x, y)) häfen.push_back({x, y});
    const auto zumHafen = Landwege(e, häfen, JederBesitzer);
    const auto groß = GrößtesLand(e);

    Würfel w(r.Saat ^ 0x4B415254ULL);
    const Feldpunkt ziel{static_cast<int>(e.Breite() * (0.2 + 0.6 * w.Bruch())),
                         static_cast<int>(e.Höhe() * (0.2 + 0.6 * w.Bruch()))};
    std::optional<Feldpunkt> beste;
    for (int bis : {6, 10}) {
        for (int y = 0; y < e.Höhe(); ++y)
            for (int x = 0; x < e.Breite(); ++x) {
                const int weg = zumHafen[e.Stelle(x, y)];
                if (!groß[e.Stelle(x, y)] || weg < 2 || weg > bis || !RingFrei(e, {x, y})) continue;
                if (!beste || Abstand2({x, y}, ziel) < Abstand2(*beste, ziel)) beste = Feldpunkt{x, y};
            }
        if (beste) return *beste;
    }
    throw Kartenbaufehler(r.Datei + ": kein Platz für die Hauptstadt nahe am offenen Meer");
}

std::vector<Feldpunkt> FeindsitzeWählen(const Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt) {
    std::vector<Feldpunkt> besetzt{hauptstadt}, sitze;
    const uint64_t saat = r.Saat ^ 0x46454E44ULL;
    for (size_t i = 0; i < r.Feinde.size(); ++i) {
        std::optional<Feldpunkt> beste;
        double besterWert = -1;
        for (int y = 0; y < e.Höhe(); ++y)
            for (int x = 0; x < e.Breite(); ++x) {
                if (!e.GanzLand(x, y)) continue;
                int64_t nächster = std::numeric_limits<int64_t>::max();
                for (auto p : besetzt) nächster = std::min(nächster, Abstand2({x, y}, p));
                const double wert = static_cast<double>(nächster) * (0.6 + 0.4 * Streuwert(saat + i, x, y));
                if (wert > besterWert) besterWert = wert, beste = Feldpunkt{x, y};
            }
        if (!beste) throw Kartenbaufehler(r.Datei + ": kein Land für alle Feinde");
        sitze.push_back(*beste);
        besetzt.push_back(*beste);
    }
    return sitze;
}

void ReicheAufteilen(Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt,
                     const std::vector<Feldpunkt>& sitze) {
    // Each owner grows from its seat along its cheapest way; the owner with the least land (the
    // player's counted a little smaller) takes the next field, so the lands come out alike.
    using Eintrag = std::pair<int, size_t>; // way, field
    using Rand = std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>>;
    std::vector<int> besitzer(static_cast<size_t>(e.Breite()) * e.Höhe(), -1);
    std::vector<int> eigner{Spieler};
    std::vector<Rand> rand(1);
    std::vector<double> land(1, 0), gewicht{1.3};
    rand[0].push({0, e.Stelle(hauptstadt.x, hauptstadt.y)});
    for (size_t i = 0; i < sitze.size(); ++i) {
        eigner.push_back(r.Feinde[i]);
        rand.emplace_back().push({0, e.Stelle(sitze[i].x, sitze[i].y)});
        land.push_back(0);
        gewicht.push_back(1.0);
    }
    const uint64_t saat = r.Saat ^ 0x5245494348ULL;
    for (;;) {
        std::optional<size_t> wer;
        for (size_t i = 0; i < rand.size(); ++i)
            if (!rand[i].empty() && (!wer || land[i] / gewicht[i] < land[*wer] / gewicht[*wer])) wer = i;
        if (!wer) break;
        const auto [w, s] = rand[*wer].top();
        rand[*wer].pop();
        if (besitzer[s] >= 0) continue;
        besitzer[s] = eigner[*wer];
        const int x = static_cast<int>(s % e.Breite()), y = static_cast<int>(s / e.Breite());
        if (e.Art(x, y) != Feldart::Wasser) ++land[*wer];
        for (auto& d : Richtungen) {
            const int nx = x + d[0], ny = y + d[1];
            if (!e.Innen(nx, ny) || besitzer[e.Stelle(nx, ny)] >= 0) continue;
            // Rough ground in the way bends the borders, as rivers and hills would.
            const double rauh = std::clamp((Rauschen(saat, nx, ny, 6, 2) - 0.3) / 0.4, 0.0, 1.0);
            const int grund = e.Art(nx, ny) == Feldart::Wasser ? 30 : e.GanzLand(nx, ny) ? 10 : 14;
            rand[*wer].push({w + static_cast<int>(grund * (0.3 + 3 * rauh * rauh)), e.Stelle(nx, ny)});
        }
    }
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x) e.Besitzer(x, y) = besitzer[e.Stelle(x, y)];
}

void HauptstadtSetzen(Entwurf& e, const Kartenrezept& r, Feldpunkt h) {
    // Enough for the first turn's food: grain, fruit and pasture, with a little wood.
    std::vector<int> ring{Feldart::Getreideanbau, Feldart::Getreideanbau, Feldart::Getreideanbau,
                          Feldart::Obstanbau,     Feldart::Obstanbau,     Feldart::OffenesGrasland,
                          Feldart::Wald,          Feldart::Unterholz};
    Würfel w(r.Saat ^ 0x52494E47ULL);
    for (size_t i = ring.size() - 1; i > 0; --i)
        std::swap(ring[i], ring[static_cast<size_t>(w.Zahl(int(i) + 1))]);
    size_t n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            e.Besitzer(h.x + dx, h.y + dy) = Spieler;
            e.Art(h.x + dx, h.y + dy) = dx == 0 && dy == 0 ? Feldart::Hauptstadt : ring[n++];
        }
}

void StädteSetzen(Entwurf& e, const Kartenrezept& r, Feldpunkt hauptstadt,
                  const std::vector<Feldpunkt>& sitze) {
    const uint64_t saat = r.Saat ^ 0x53544144ULL;
    std::vector<Feldpunkt> städte{hauptstadt};
    auto frei = [&](Feldpunkt p) {
        for (auto s : städte)
            if (std::abs(s.x - p.x) < 4 && std::abs(s.y - p.y) < 4) return false;
        return e.GanzLand(p.x, p.y) && e.Art(p.x, p.y) != Feldart::Hauptstadt &&
               (e.Art(p.x, p.y) < Feldart::Hügel || e.Art(p.x, p.y) > Feldart::SumpfÖl);
    };
    for (size_t i = 0; i < sitze.size(); ++i)
        if (frei(sitze[i])) {
            e.Art(sitze[i].x, sitze[i].y) = Feldart::Stadt;
            städte.push_back(sitze[i]);
        }
    // Then a town for about every 150 fields of land, at places the seed picks.
    std::vector<std::pair<double, Feldpunkt>> plätze;
    std::vector<int> land(6, 0), städtezahl(6, 0);
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x) {
            if (!e.GanzLand(x, y)) continue;
            ++land[e.Besitzer(x, y)];
            plätze.push_back({Streuwert(saat, x, y), {x, y}});
        }
    for (auto s : städte) ++städtezahl[e.Besitzer(s.x, s.y)];
    std::sort(plätze.begin(), plätze.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.y, a.second.x) < std::tie(b.first, b.second.y, b.second.x);
    });
    for (const auto& [wurf, p] : plätze) {
        const int b = e.Besitzer(p.x, p.y);
        if (städtezahl[b] >= 1 + land[b] / 150 || !frei(p)) continue;
        e.Art(p.x, p.y) = Feldart::Stadt;
        städte.push_back(p);
        ++städtezahl[b];
    }
}

void HäfenSetzen(Entwurf& e, Feldpunkt hauptstadt, const std::vector<Feldpunkt>& sitze) {
    std::vector<Feldpunkt> ring;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) ring.push_back({hauptstadt.x + dx, hauptstadt.y + dy});
    const auto weg = Landwege(e, ring, Spieler);
    std::vector<std::optional<Feldpunkt>> hafen(6);
    std::vector<int64_t> bester(6, std::numeric_limits<int64_t>::max());
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x) {
            if (!Hafenplatz(e, x, y)) continue;
            const int b = e.Besitzer(x, y);
            int64_t wert = std::numeric_limits<int64_t>::max();
            if (b == Spieler && weg[e.Stelle(x, y)] >= 0) wert = weg[e.Stelle(x, y)];
            for (size_t i = 0; i < sitze.size() && b != Spieler; ++i)
                if (e.Besitzer(sitze[i].x, sitze[i].y) == b) wert = Abstand2({x, y}, sitze[i]);
            if (wert < bester[b]) bester[b] = wert, hafen[b] = Feldpunkt{x, y};
        }
    for (const auto& h : hafen)
        if (h) e.Art(h->x, h->y) = HafenVon(e.Art(h->x, h->y));
}
