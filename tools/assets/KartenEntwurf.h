#pragma once
// A map while it is being made: per field its kind, owner and whether it carries start rails, per
// field corner whether it is water. Coordinates start at 0 here; the catalogue counts from 1.
//
// Water lives on the corners: a field with no water corner is land, one with four is open water,
// and the others are the coast pieces, so two neighbours always agree on the corners they share.

#include <cstddef>
#include <cstdint>
#include <vector>

struct Feldpunkt {
    int x = 0, y = 0;
    bool operator==(const Feldpunkt&) const = default;
};

class Entwurf {
public:
    Entwurf(int breite, int höhe);

    int Breite() const { return breite_; }
    int Höhe() const { return höhe_; }
    bool Innen(int x, int y) const { return x >= 0 && y >= 0 && x < breite_ && y < höhe_; }
    size_t Stelle(int x, int y) const { return static_cast<size_t>(y) * breite_ + x; }

    int& Art(int x, int y) { return art_[Stelle(x, y)]; }
    int Art(int x, int y) const { return art_[Stelle(x, y)]; }
    int& Besitzer(int x, int y) { return besitzer_[Stelle(x, y)]; }
    int Besitzer(int x, int y) const { return besitzer_[Stelle(x, y)]; }
    bool Schiene(int x, int y) const { return schiene_[Stelle(x, y)] != 0; }
    void SchieneLegen(int x, int y) { schiene_[Stelle(x, y)] = 1; }

    // Corner (ex, ey) with ex = 0..Breite, ey = 0..Höhe; field (x, y) has the corners (x, y),
    // (x + 1, y), (x + 1, y + 1) and (x, y + 1).
    bool EckeWasser(int ex, int ey) const { return ecke_[EckStelle(ex, ey)] != 0; }
    void EckeSetzen(int ex, int ey, bool wasser) { ecke_[EckStelle(ex, ey)] = wasser ? 1 : 0; }
    int Wasserecken(int x, int y) const;
    bool GanzLand(int x, int y) const { return Wasserecken(x, y) == 0; }

    // The edge between a field and its neighbour (dx, dy) has land at both ends: rails may cross it.
    bool LandkanteZu(int x, int y, int dx, int dy) const;

private:
    size_t EckStelle(int ex, int ey) const { return static_cast<size_t>(ey) * (breite_ + 1) + ex; }
    int breite_, höhe_;
    std::vector<int> art_, besitzer_;
    std::vector<uint8_t> schiene_, ecke_;
};

// The four neighbours across an edge, in the order oben, unten, rechts, links.
inline constexpr int Richtungen[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

// Steps from the nearest start over edges with land at both ends, by field (-1: not reached).
// With a besitzer of 0..5 the way stays on that owner's fields.
inline constexpr int JederBesitzer = -1;
std::vector<int> Landwege(const Entwurf& e, const std::vector<Feldpunkt>& starts, int besitzer);

// A small random source of its own (splitmix64), so that the same recipe gives the same map with
// every compiler and library.
class Würfel {
public:
    explicit Würfel(uint64_t saat) : s_(saat) {}
    uint64_t Nächste();
    double Bruch() { return static_cast<double>(Nächste() >> 11) * 0x1.0p-53; } // [0, 1)
    int Zahl(int n) { return static_cast<int>(Bruch() * n); }                   // 0 .. n - 1

private:
    uint64_t s_;
};

// A fixed random number in [0, 1) for a point and a seed, the same at every call.
double Streuwert(uint64_t saat, int x, int y);

// Smooth value noise in [0, 1) over several octaves; `zelle` is the size of the coarsest lattice.
double Rauschen(uint64_t saat, double x, double y, double zelle, int oktaven);
