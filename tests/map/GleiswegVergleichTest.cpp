// The walk on random small maps, checked by what needs none of its tables: an order lays only the
// pieces its messages name, each where the track between the two fields can take it, and an order
// on a mirrored map lays the mirror image of the pieces. The lists themselves are checked by the
// cases worked by hand in GleiswegTest.cpp.

#include "Kartenhilfe.h"

#include "map/Gleisbau.h"
#include "services/Meldungen.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using G = Gleisstück;
constexpr int Seite = 5;

struct Richtung {
    int dx, dy;
};
// The tools 1 oben, 2 unten, 3 rechts, 4 links.
constexpr Richtung Schritt[5] = {{0, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};

G Gerade(Richtung r) {
    return r.dy < 0 ? G::Oben : r.dy > 0 ? G::Unten : r.dx > 0 ? G::Rechts : G::Links;
}

struct Gelegt {
    G stück;
    int x, y;
    bool operator==(const Gelegt&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Gelegt& g) {
    return o << GleisstückName(g.stück) << " " << g.x << "," << g.y;
}

// "Kurve (unten-links) auf Feld (3, 4) gesetzt" taken apart.
Gelegt Zerlegt(const std::string& zeile) {
    Gelegt g{};
    for (int i = 0; i < GleisstückAnzahl; ++i) {
        const std::string name = GleisstückName(G(i));
        if (zeile.rfind(name + " auf Feld (", 0) == 0) g.stück = G(i);
    }
    const size_t auf = zeile.find('(', zeile.find(" auf Feld")) + 1;
    g.x = std::stoi(zeile.substr(auf));
    g.y = std::stoi(zeile.substr(zeile.find(", ", auf) + 2));
    return g;
}

std::vector<Gelegt> Bauen(Spielzustand& s, int werkzeug, int x, int y) {
    Meldungen ListLauf;
    Gleisbau bau;
    bau.WerkzeugWählen(werkzeug - 1);
    bau.Bauauftrag(s, ListLauf, x, y);
    EXPECT_EQ(bau.Tiefe(), 0);
    EXPECT_EQ(bau.Schritte(), 0);
    EXPECT_EQ(bau.Werkzeug(), werkzeug);
    std::vector<Gelegt> gelegt;
    for (const std::string& z : ListLauf.Alle()) gelegt.push_back(Zerlegt(z));
    return gelegt;
}

// Plain land, water, every coast and harbour, the capital; own land in any state, now and then an
// enemy's field.
struct Zufallskarte {
    std::mt19937 zufall{4711};
    std::vector<int> arten, zustände;

    Zufallskarte() {
        arten = {Feldart::Land, Feldart::Land, Feldart::Land, Feldart::Hauptstadt};
        for (int a = Feldart::Wasser; a <= Feldart::HafenLinks; ++a) arten.push_back(a);
        for (int z = 0; z <= GleiszustandHöchster; ++z)
            if (IstGleiszustand(z)) zustände.push_back(z);
    }
    int Zahl(int n) { return int(zufall() % unsigned(n)); }

    Spielzustand Neu() {
        Spielzustand s = Karte(Seite, Seite);
        for (int x = 1; x <= Seite; ++x)
            for (int y = 1; y <= Seite; ++y) {
                const int art = arten[size_t(Zahl(int(arten.size())))], wurf = Zahl(10);
                s.Kartenfelder[x][y] = wurf == 0  ? Feindlich(1 + Zahl(5), art)
                                       : wurf < 5 ? Eigen(art)
                                                  : Eigen(art, zustände[size_t(Zahl(int(zustände.size())))]);
            }
        return s;
    }
};

bool Berühren(G kurve, G gerade) {
    const auto k = Kanten(kurve);
    return std::find(k.begin(), k.end(), Kanten(gerade)[0]) != k.end();
}

} // namespace

TEST(GleiswegVergleich, JedesStückLiegtAnDerStreckeZwischenDenBeidenFeldern) {
    Zufallskarte karten;
    int gebaut = 0, mitKurven = 0;
    for (int lauf = 0; lauf < 100000; ++lauf) {
        Spielzustand s = karten.Neu();
        const int d = 1 + karten.Zahl(4), x = 1 + karten.Zahl(Seite), y = 1 + karten.Zahl(Seite);
        const Spielzustand vorher = s;
        const std::vector<Gelegt> gelegt = Bauen(s, d, x, y);
        const std::string wo = "run " + std::to_string(lauf) + ", tool " + std::to_string(d) + " at " +
                               std::to_string(x) + "," + std::to_string(y);
        ASSERT_EQ(s.Geld, vorher.Geld - Gleisstückpreis * int32_t(gelegt.size())) << wo;

        // The map changes where a message says, by the piece it names, kind and owner kept.
        for (int fx = 1; fx <= Seite; ++fx)
            for (int fy = 1; fy <= Seite; ++fy) {
                const auto alt = FeldwertZerlegen(vorher.Kartenfelder[fx][fy]);
                const auto neu = FeldwertZerlegen(s.Kartenfelder[fx][fy]);
                bool genannt = false;
                for (const Gelegt& g : gelegt)
                    if (g.x == fx && g.y == fy) {
                        genannt = true;
                        ASSERT_TRUE(StückeVon(neu->Gleiszustand).test(size_t(g.stück))) << wo << ": " << g;
                    }
                if (!genannt) {
                    ASSERT_EQ(s.Kartenfelder[fx][fy], vorher.Kartenfelder[fx][fy]) << wo;
                }
                ASSERT_EQ(neu->Besitzer, alt->Besitzer) << wo;
                ASSERT_EQ(neu->Art, alt->Art) << wo;
            }
        if (gelegt.empty()) continue;
        ++gebaut;

        // The two straight pieces face each other on P and F. A curve lies beside one of them (O)
        // and turns from its edge towards it into the track towards the other one (L); L already
        // held the straight piece that points from O to the curve's field. The order is L's
        // straight piece, the curves, O's straight piece.
        const Richtung r = Schritt[d], gegen{-r.dx, -r.dy};
        const Gelegt aufP{Gerade(r), x, y}, aufF{Gerade(gegen), x + r.dx, y + r.dy};
        std::vector<Gelegt> kurven;
        for (const Gelegt& g : gelegt)
            if (IstKurve(g.stück))
                kurven.push_back(g);
            else
                ASSERT_TRUE(g == aufP || g == aufF) << wo << ": " << g;
        if (kurven.empty()) continue;
        ++mitKurven;
        const Gelegt& k0 = kurven.front();
        const bool nebenP = std::abs(k0.x - x) + std::abs(k0.y - y) == 1;
        const Gelegt &o = nebenP ? aufP : aufF, &l = nebenP ? aufF : aufP;
        const Richtung nachL = nebenP ? r : gegen;
        for (const Gelegt& k : kurven) {
            const Richtung zuO{o.x - k.x, o.y - k.y}, vonO{-zuO.dx, -zuO.dy};
            ASSERT_EQ(std::abs(zuO.dx) + std::abs(zuO.dy), 1) << wo << ": " << k;
            ASSERT_TRUE(Berühren(k.stück, Gerade(zuO)) && Berühren(k.stück, Gerade(nachL)))
                << wo << ": " << k;
            const auto lVorher = FeldwertZerlegen(vorher.Kartenfelder[l.x][l.y]);
            ASSERT_TRUE(lVorher->Besitzer == Spieler &&
                        StückeVon(lVorher->Gleiszustand).test(size_t(Gerade(vonO))))
                << wo << ": " << k;
        }
        std::vector<Gelegt> reihe;
        if (gelegt.front() == l) reihe.push_back(l);
        reihe.insert(reihe.end(), kurven.begin(), kurven.end());
        if (gelegt.back() == o) reihe.push_back(o);
        ASSERT_EQ(gelegt, reihe) << wo;
    }
    // Both kinds of order come up often enough to mean something.
    EXPECT_GT(gebaut, 3000);
    EXPECT_GT(mitKurven, 500);
}

namespace {

// The map turned over left to right (seitlich) or top to bottom.
struct Spiegel {
    bool seitlich;

    int Art(int a) const {
        using namespace Feldart;
        static constexpr std::pair<int, int> seitlichePaare[] = {
            {KüsteRechts, KüsteLinks},        {KüstenkurveAor, KüstenkurveAol},
            {KüstenkurveAur, KüstenkurveAul}, {KüstenkurveIul, KüstenkurveIur},
            {KüstenkurveIol, KüstenkurveIor}, {HafenRechts, HafenLinks}};
        static constexpr std::pair<int, int> senkrechtePaare[] = {
            {KüsteOben, KüsteUnten},          {KüstenkurveAor, KüstenkurveAur},
            {KüstenkurveAul, KüstenkurveAol}, {KüstenkurveIul, KüstenkurveIol},
            {KüstenkurveIor, KüstenkurveIur}, {HafenOben, HafenUnten}};
        for (const auto& [a1, a2] : seitlich ? seitlichePaare : senkrechtePaare) {
            if (a == a1) return a2;
            if (a == a2) return a1;
        }
        return a;
    }
    Kante Bild(Kante k) const {
        if (seitlich) return k == Kante::Rechts ? Kante::Links : k == Kante::Links ? Kante::Rechts : k;
        return k == Kante::Oben ? Kante::Unten : k == Kante::Unten ? Kante::Oben : k;
    }
    // The piece on the mirrored edges.
    G Stück(G g) const {
        auto sortiert = [](std::vector<Kante> k) {
            std::sort(k.begin(), k.end());
            return k;
        };
        std::vector<Kante> kanten = Kanten(g);
        for (Kante& k : kanten) k = Bild(k);
        for (int i = 0; i < GleisstückAnzahl; ++i)
            if (sortiert(Kanten(G(i))) == sortiert(kanten)) return G(i);
        throw std::logic_error("no piece on these edges");
    }
    int Zustand(int z) const {
        const Gleisstücke alt = StückeVon(z);
        Gleisstücke neu;
        for (int i = 0; i < GleisstückAnzahl; ++i)
            if (alt.test(size_t(i))) neu.set(size_t(Stück(G(i))));
        return *ZustandVon(neu);
    }
    int X(int x) const { return seitlich ? Seite + 1 - x : x; }
    int Y(int y) const { return seitlich ? y : Seite + 1 - y; }
    int Werkzeug(int d) const {
        if (seitlich) return d == 3 ? 4 : d == 4 ? 3 : d;
        return d == 1 ? 2 : d == 2 ? 1 : d;
    }

    Spielzustand Karte(const Spielzustand& s) const {
        Spielzustand t = s;
        for (int x = 1; x <= Seite; ++x)
            for (int y = 1; y <= Seite; ++y) {
                Feldinhalt f = *FeldwertZerlegen(s.Kartenfelder[x][y]);
                f.Art = Art(f.Art);
                f.Gleiszustand = Zustand(f.Gleiszustand);
                t.Kartenfelder[X(x)][Y(y)] = FeldwertBilden(f);
            }
        return t;
    }
    std::vector<Gelegt> Bild(std::vector<Gelegt> gelegt) const {
        for (Gelegt& g : gelegt) g = {Stück(g.stück), X(g.x), Y(g.y)};
        return gelegt;
    }
};

// The curves are laid in the order of the flanks, which a mirror may swap: within a run of curves
// only the set counts.
std::vector<Gelegt> KurvenGeordnet(std::vector<Gelegt> gelegt) {
    auto kleiner = [](const Gelegt& a, const Gelegt& b) {
        return std::tie(a.x, a.y, a.stück) < std::tie(b.x, b.y, b.stück);
    };
    for (auto i = gelegt.begin(); i != gelegt.end();) {
        auto j = std::find_if(i, gelegt.end(), [](const Gelegt& g) { return !IstKurve(g.stück); });
        if (j == i) {
            ++i;
            continue;
        }
        std::sort(i, j, kleiner);
        i = j;
    }
    return gelegt;
}

// Where the game's own lists break the symmetry (each has its case worked by hand): a harbour with
// curves and no straight piece as a source; the sideways walks' front lists for the states 34, 37,
// 40, 43; their corner lists for the inner coast curves.
bool Unsymmetrisch(const Spielzustand& s, int d, int x, int y) {
    const Richtung r = Schritt[d];
    const bool quer = r.dx != 0;
    auto eigen = [&](int fx, int fy) -> std::optional<Feldinhalt> {
        if (fx < 1 || fx > Seite || fy < 1 || fy > Seite) return std::nullopt;
        const auto f = FeldwertZerlegen(s.Kartenfelder[fx][fy]);
        if (f->Besitzer != Spieler) return std::nullopt;
        return f;
    };
    for (const auto& [fx, fy] : {std::pair{x, y}, std::pair{x + r.dx, y + r.dy}}) {
        if (const auto f = eigen(fx, fy)) {
            const int z = f->Gleiszustand;
            if (f->Art >= Feldart::HafenOben && f->Art <= Feldart::HafenLinks && z >= 17 && z <= 31)
                return true;
            if (quer && (z == 34 || z == 37 || z == 40 || z == 43)) return true;
        }
        for (int dy : {-1, 1})
            if (const auto f = eigen(fx, fy + dy);
                quer && f && f->Art >= Feldart::KüstenkurveIul && f->Art <= Feldart::KüstenkurveIur)
                return true;
    }
    return false;
}

} // namespace

TEST(GleiswegVergleich, DasSpiegelbildLegtDieGespiegeltenStücke) {
    Zufallskarte karten;
    int verglichen = 0, gebaut = 0;
    for (int lauf = 0; lauf < 100000; ++lauf) {
        const Spielzustand s = karten.Neu();
        const int d = 1 + karten.Zahl(4), x = 1 + karten.Zahl(Seite), y = 1 + karten.Zahl(Seite);
        if (Unsymmetrisch(s, d, x, y)) continue;
        Spielzustand original = s;
        const std::vector<Gelegt> gelegt = Bauen(original, d, x, y);
        for (bool seitlich : {true, false}) {
            const Spiegel m{seitlich};
            Spielzustand bild = m.Karte(s);
            const std::vector<Gelegt> gespiegelt = Bauen(bild, m.Werkzeug(d), m.X(x), m.Y(y));
            ASSERT_EQ(KurvenGeordnet(gespiegelt), KurvenGeordnet(m.Bild(gelegt)))
                << "run " << lauf << ", tool " << d << " at " << x << "," << y
                << (seitlich ? ", mirrored left to right" : ", mirrored top to bottom");
            ASSERT_TRUE(bild.Kartenfelder == m.Karte(original).Kartenfelder) << "run " << lauf;
        }
        ++verglichen;
        gebaut += !gelegt.empty();
    }
    EXPECT_GT(verglichen, 60000);
    EXPECT_GT(gebaut, 2000);
}
