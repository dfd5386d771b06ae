// The walk's hand-overs, counted steps and nesting cross-checked against a short closed form of the
// same rule: on random small maps both must lay the same pieces in the same order.

#include "Kartenhilfe.h"

#include "map/Gleisbau.h"
#include "services/Meldungen.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using G = Gleisstück;
using Liste = std::vector<int>;

// Per direction (1 oben, 2 unten, 3 rechts, 4 links), as the closed form states it.
struct Form {
    int dx, dy;
    G eigen;
    std::array<G, 2> flanke; // the flanks' straight pieces, laying order
    std::array<std::array<int, 2>, 2> flankenSchritt;
    std::array<G, 2> kurve; // this walk's curve on each flank's corner
    Liste pArten, fArten;
    std::array<Liste, 2> ecke;
    Liste fZustände;
    std::array<std::array<int, 2>, 2> seite;
    std::array<Liste, 2> seitenZustände;
    int pHafen;
    Liste pHafenZ;
    int fHafen;
    Liste fHafenZ;
    int gegen;
};

const Form& Richtung(int d) {
    static const std::array<Form, 5> f{{
        {},
        {0,
         -1,
         G::Oben,
         {G::Links, G::Rechts},
         {{{-1, 0}, {1, 0}}},
         {G::KurveUntenRechts, G::KurveUntenLinks},
         {202, 203, 205, 206, 207, 208, 209, 210, 212, 213, 215, 217, 218},
         {202, 204, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218},
         {Liste{202, 204, 205, 207, 208, 209, 214, 216, 217},
          Liste{202, 204, 206, 208, 209, 210, 211, 216, 218}},
         {4, 5, 7, 8, 9, 12, 33, 36, 39, 40, 42, 43, 46, 47},
         {{{1, 0}, {-1, 0}}},
         {Liste{2, 6, 9, 15, 38, 40, 41, 45}, Liste{2, 6, 8, 14, 38, 41, 43, 45}},
         216,
         {0, 17, 18, 21},
         215,
         {0, 19, 20, 23},
         2},
        {0,
         1,
         G::Unten,
         {G::Links, G::Rechts},
         {{{-1, 0}, {1, 0}}},
         {G::KurveObenRechts, G::KurveObenLinks},
         {202, 204, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218},
         {202, 203, 205, 206, 207, 208, 209, 210, 212, 213, 215, 217, 218},
         {Liste{202, 203, 205, 207, 208, 210, 213, 215, 217},
          Liste{202, 203, 206, 207, 209, 210, 212, 215, 218}},
         {4, 5, 7, 10, 11, 13, 33, 34, 36, 37, 39, 42, 46, 47},
         {{{1, 0}, {-1, 0}}},
         {Liste{3, 6, 11, 15, 32, 34, 35, 44}, Liste{3, 6, 10, 14, 32, 35, 37, 44}},
         215,
         {0, 17, 18, 21},
         216,
         {0, 19, 20, 23},
         1},
        {1,
         0,
         G::Rechts,
         {G::Oben, G::Unten},
         {{{0, -1}, {0, 1}}},
         {G::KurveUntenLinks, G::KurveObenLinks},
         {202, 203, 204, 205, 207, 208, 209, 210, 213, 214, 215, 216, 217},
         {202, 203, 204, 206, 207, 208, 209, 210, 211, 212, 215, 216, 218},
         {Liste{202, 204, 206, 208, 209, 210, 211, 216, 218},
          Liste{202, 203, 206, 207, 209, 210, 214, 215, 218}},
         {2, 3, 6, 9, 11, 15, 32, 34, 35, 38, 40, 41, 44, 45},
         {{{0, 1}, {0, -1}}},
         {Liste{5, 7, 11, 13, 33, 34, 39, 46}, Liste{5, 7, 9, 12, 33, 39, 40, 46}},
         218,
         {0, 18, 20, 22},
         217,
         {0, 17, 19, 22},
         4},
        {-1,
         0,
         G::Links,
         {G::Oben, G::Unten},
         {{{0, -1}, {0, 1}}},
         {G::KurveUntenRechts, G::KurveObenRechts},
         {202, 203, 204, 206, 207, 208, 209, 210, 211, 212, 215, 216, 218},
         {202, 203, 204, 205, 207, 208, 209, 210, 213, 214, 215, 216, 217},
         {Liste{202, 204, 205, 207, 208, 209, 212, 216, 217},
          Liste{202, 203, 205, 207, 208, 210, 213, 215, 217}},
         {2, 3, 6, 8, 10, 14, 32, 34, 35, 38, 40, 41, 44, 45},
         {{{0, -1}, {0, 1}}},
         {Liste{4, 7, 8, 12, 36, 42, 43, 47}, Liste{4, 7, 10, 13, 36, 37, 42, 47}},
         217,
         {0, 17, 19, 24},
         218,
         {0, 17, 19, 22},
         3},
    }};
    return f[static_cast<size_t>(d)];
}

bool In(const Liste& l, int n) {
    return std::find(l.begin(), l.end(), n) != l.end();
}

struct Geschlossen {
    Spielzustand& s;
    std::vector<std::string> zeilen;

    std::optional<Feldinhalt> eigen(int x, int y) {
        auto f = FeldwertZerlegen(s.Kartenfelder[x][y]);
        if (!f || f->Besitzer != Spieler) return std::nullopt;
        return f;
    }
    bool hält(int x, int y, G g) {
        auto f = eigen(x, y);
        return f && StückeVon(f->Gleiszustand).test(static_cast<size_t>(g));
    }
    bool art(int x, int y, const Liste& l) {
        auto f = eigen(x, y);
        return f && In(l, f->Art);
    }
    bool zustand(int x, int y, const Liste& l) {
        auto f = eigen(x, y);
        return f && In(l, f->Gleiszustand);
    }
    bool hafen(int x, int y, int h, const Liste& l) {
        auto f = eigen(x, y);
        return f && f->Art == h && In(l, f->Gleiszustand);
    }
    bool hauptstadt(int x, int y) {
        auto f = eigen(x, y);
        return f && f->Art == Feldart::Hauptstadt;
    }
    void setzen(G g, int x, int y) {
        int32_t& w = s.Kartenfelder[x][y];
        auto f = FeldwertZerlegen(w);
        if (!f || f->Besitzer != Spieler) return;
        auto n = GleiszustandMit(f->Gleiszustand, g);
        if (!n) return;
        w = MitGleiszustand(w, *n);
        s.Geld -= 1000;
        zeilen.push_back(std::string(GleisstückName(g)) + " " + std::to_string(x) + "," + std::to_string(y));
    }

    void bauen(int d, int x, int y) {
        const Form& r = Richtung(d);
        const int W = s.Kartenbreite, H = s.Kartenhöhe;
        const bool rand[5] = {false, x == W || x == 1 || y == 1, x == W || x == 1 || y == H,
                              x == W || y == 1 || y == H, x == 1 || y == 1 || y == H};
        if (rand[d]) return;
        const int fx = x + r.dx, fy = y + r.dy;
        if (art(x, y, r.pArten) || art(fx, fy, r.fArten)) return;
        const Form& g = Richtung(r.gegen);
        std::array<bool, 2> A{}, B{};
        for (int k = 0; k < 2; ++k) {
            A[k] = eigen(x, y) && !hält(x, y, r.eigen) && hält(x, y, r.flanke[k]);
            B[k] = eigen(fx, fy) && !hält(fx, fy, g.eigen) && hält(fx, fy, g.flanke[k]);
        }
        for (int k = 0; k < 2; ++k) {
            if (A[k] && art(fx + r.flankenSchritt[k][0], fy + r.flankenSchritt[k][1], r.ecke[k])) return;
            if (B[k] && art(x + g.flankenSchritt[k][0], y + g.flankenSchritt[k][1], g.ecke[k])) return;
        }
        const bool a = A[0] || A[1], b = B[0] || B[1];
        if (!a && !hafen(x, y, r.pHafen, r.pHafenZ)) {
            const int s1x = x + r.seite[0][0], s1y = y + r.seite[0][1], s2x = x + r.seite[1][0],
                      s2y = y + r.seite[1][1];
            const bool verbunden = zustand(fx, fy, r.fZustände) || hafen(fx, fy, r.fHafen, r.fHafenZ) ||
                                   zustand(s1x, s1y, r.seitenZustände[0]) ||
                                   zustand(s2x, s2y, r.seitenZustände[1]) || hauptstadt(fx, fy) ||
                                   hauptstadt(s1x, s1y) || hauptstadt(s2x, s2y) || hauptstadt(x, y);
            if (!verbunden) return;
        }
        const bool vonP = d <= 2 ? a : (a && !b);
        const Form& e = vonP ? r : g;
        const int lx = vonP ? x : fx, ly = vonP ? y : fy, ox = vonP ? fx : x, oy = vonP ? fy : y;
        const auto& menge = vonP ? A : B;
        if (hält(lx, ly, e.eigen)) return;
        setzen(e.eigen, lx, ly);
        for (int k = 0; k < 2; ++k)
            if (menge[k])
                setzen(e.kurve[k], lx + e.dx + e.flankenSchritt[k][0], ly + e.dy + e.flankenSchritt[k][1]);
        setzen(Richtung(e.gegen).eigen, ox, oy);
    }
};

std::string Kurz(const std::string& zeile) {
    // "Gleis (oben) auf Feld (3, 4) gesetzt" -> "Gleis (oben) 3,4"
    const auto auf = zeile.find(" auf Feld (");
    std::string rest = zeile.substr(auf + 11);
    rest = rest.substr(0, rest.find(')'));
    rest.erase(std::remove(rest.begin(), rest.end(), ' '), rest.end());
    return zeile.substr(0, auf) + " " + rest;
}

} // namespace

TEST(GleiswegVergleich, GleichAufZufälligenKarten) {
    std::mt19937 zufall(4711);
    // Kinds that matter to the walk: plain land, water, coasts and curves, the harbours, the capital.
    std::vector<int> arten = {201, 201, 201, 202, 310};
    for (int a = 203; a <= 218; ++a) arten.push_back(a);
    std::vector<int> zustände;
    for (int z = 0; z <= 47; ++z)
        if (z != 1) zustände.push_back(z);

    int gebaut = 0;
    for (int lauf = 0; lauf < 100000; ++lauf) {
        Spielzustand s = Karte(5, 5);
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y) {
                const int art = arten[zufall() % arten.size()];
                const unsigned wurf = zufall() % 10;
                s.Kartenfelder[x][y] = wurf == 0  ? Feindlich(1 + int(zufall() % 5), art)
                                       : wurf < 5 ? Eigen(art)
                                                  : Eigen(art, zustände[zufall() % zustände.size()]);
            }
        const int d = 1 + int(zufall() % 4);
        const int x = 1 + int(zufall() % 5), y = 1 + int(zufall() % 5);

        Spielzustand kopie = s;
        Geschlossen g{kopie, {}};
        g.bauen(d, x, y);

        Meldungen ll;
        Gleisbau bau;
        bau.WerkzeugWählen(d - 1);
        bau.Bauauftrag(s, ll, x, y);
        std::vector<std::string> zeilen;
        for (const auto& z : ll.Alle()) zeilen.push_back(Kurz(z));

        ASSERT_EQ(zeilen, g.zeilen) << "run " << lauf << ", tool " << d << " at " << x << "," << y;
        ASSERT_TRUE(s.Kartenfelder == kopie.Kartenfelder) << "run " << lauf;
        gebaut += !zeilen.empty();
    }
    EXPECT_GT(gebaut, 3000) << "the maps must build often enough to mean something";
}
