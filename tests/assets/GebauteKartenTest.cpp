// The built karten.lst: every map readable, playable, with coasts that fit, start rails on land and
// the raw materials within the player's reach.

#include "shell/Kartenkatalog.h"
#include "state/Feldwert.h"

#include "Testumgebung.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Water corners oben-links, oben-rechts, unten-rechts, unten-links of each kind, as its tile shows
// it: "Küste (oben)" has its water along the top, the outer curves water along both named edges,
// the inner curves water in the named corner.
using Ecken = std::array<int, 4>;
Ecken Wasserecken(int art) {
    switch (art) {
    case 202:
        return {1, 1, 1, 1};
    case 203:
    case 215:
        return {1, 1, 0, 0};
    case 204:
    case 216:
        return {0, 0, 1, 1};
    case 205:
    case 217:
        return {0, 1, 1, 0};
    case 206:
    case 218:
        return {1, 0, 0, 1};
    case 207: // aor
        return {1, 1, 1, 0};
    case 208: // aur
        return {0, 1, 1, 1};
    case 209: // aul
        return {1, 0, 1, 1};
    case 210: // aol
        return {1, 1, 0, 1};
    case 211: // iul
        return {0, 0, 0, 1};
    case 212: // iol
        return {1, 0, 0, 0};
    case 213: // ior
        return {0, 1, 0, 0};
    case 214: // iur
        return {0, 0, 1, 0};
    default:
        return {0, 0, 0, 0};
    }
}

// The raw-material groups the game start counts, by their number.
const std::vector<std::vector<int>> rohstoffgruppen = {
    {309},
    {308},
    {302},
    {303},
    {252, 256},
    {253, 257},
    {254, 258},
    {305},
    {304},
    {306},
    {203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218},
    {307},
    {260, 262, 264},
};
constexpr int Getreide = 8, Obst = 7, Grasland = 9;

int GruppeVon(int art) {
    for (size_t g = 0; g < rohstoffgruppen.size(); ++g)
        for (int a : rohstoffgruppen[g])
            if (a == art) return static_cast<int>(g);
    return -1;
}

const Kartenkatalog& GebauterKatalog() {
    static const Kartenkatalog k = [] {
        auto gelesen = KatalogLesen(GebauterProgrammordner() / "karten.lst");
        return gelesen ? *gelesen : Kartenkatalog{};
    }();
    return k;
}

const std::vector<Karte>& GebauteKarten() {
    static const std::vector<Karte> karten = [] {
        std::vector<Karte> v;
        for (int n = 1; n <= GebauterKatalog().KartenZählen(); ++n)
            if (auto p = GebauterKatalog().KarteNachNummer(n)) v.push_back(*p.Gelesen);
        return v;
    }();
    return karten;
}

// A map taken apart, with 1-based coordinates.
struct Blick {
    const Karte& k;
    Feldinhalt Inhalt(int x, int y) const { return *FeldwertZerlegen(k.Feld(x, y)); }
    Ecken Wasser(int x, int y) const { return Wasserecken(Inhalt(x, y).Art); }
    bool Innen(int x, int y) const { return x >= 1 && y >= 1 && x <= k.Breite && y <= k.Höhe; }
    std::string Ort(int x, int y) const {
        return k.Name + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
};

constexpr int dx[4] = {0, 0, 1, -1}, dy[4] = {-1, 1, 0, 0}; // oben, unten, rechts, links
// The corners (as indices into Ecken) at the ends of each edge.
constexpr int kante[4][2] = {{0, 1}, {3, 2}, {1, 2}, {0, 3}};

bool LandkanteZu(const Blick& b, int x, int y, int r) {
    const Ecken w = b.Wasser(x, y);
    return !w[kante[r][0]] && !w[kante[r][1]];
}

std::vector<std::pair<int, int>> Hauptstädte(const Blick& b) {
    std::vector<std::pair<int, int>> h;
    for (int y = 1; y <= b.k.Höhe; ++y)
        for (int x = 1; x <= b.k.Breite; ++x)
            if (b.Inhalt(x, y).Besitzer == Spieler && b.Inhalt(x, y).Art == Feldart::Hauptstadt)
                h.push_back({x, y});
    return h;
}

} // namespace

TEST(GebauterKatalog, KöpfeGrößenUndFeinde) {
    const auto& katalog = GebauterKatalog();
    ASSERT_GT(katalog.KartenZählen(), 0) << "karten.lst fehlt im gebauten Programmordner";
    std::map<Kartenart, int> arten;
    std::set<std::string> namen;
    for (const auto& e : katalog.Einträge()) {
        ++arten[e.Art];
        EXPECT_TRUE(namen.insert(e.Name).second) << "doppelt: " << e.Name;
        auto p = KartePrüfen(e);
        EXPECT_TRUE(p) << p.Fehler;
    }
    EXPECT_GE(arten[Kartenart::Standard], 8);
    EXPECT_GE(arten[Kartenart::Selbstgemacht], 2);
    EXPECT_EQ(arten[Kartenart::Sonstige], 0);

    bool kleinste = false, größte = false;
    std::set<int> feindzahlen;
    for (const auto& k : GebauteKarten()) {
        kleinste |= k.Breite == 15 && k.Höhe == 10;
        größte |= k.Breite >= 120 && k.Höhe >= 90;
        const auto m = MarkenVon(k);
        int feinde = 0;
        for (int e = 1; e <= 5; ++e) feinde += m.Feind[e];
        feindzahlen.insert(feinde);
    }
    EXPECT_TRUE(kleinste) << "keine Karte von 15 x 10";
    EXPECT_TRUE(größte) << "keine Karte von 120 x 90";
    EXPECT_EQ(*feindzahlen.begin(), 1);
    EXPECT_EQ(*feindzahlen.rbegin(), 5);
}

TEST(GebauterKatalog, JedeKarteHatFeindeUndGenauEineHauptstadt) {
    for (const auto& k : GebauteKarten()) {
        const Blick b{k};
        EXPECT_EQ(Hauptstädte(b).size(), 1u) << k.Name;
        // The reader's plain tests of value ranges and last digits see the same as the decoder.
        std::array<bool, 6> feind{};
        bool hauptstadt = false;
        for (int v : k.Felder) {
            if (v < 1500)
                feind[1] = true;
            else if (v > 1500 && v < 2000)
                feind[2] = true;
            else if (v > 2000 && v < 2500)
                feind[3] = true;
            else if (v > 2500 && v < 3000)
                feind[4] = true;
            else if (v > 3000 && v < 3500)
                feind[5] = true;
            if ((v >= 10000 && (v % 1000 == 310 || v % 1000 == 810)) || v == 32010 || v == 32210 ||
                v == 32410 || v == 32610)
                hauptstadt = true;
        }
        const auto m = MarkenVon(k);
        EXPECT_EQ(m.Feind, feind) << k.Name;
        EXPECT_EQ(m.Hauptstadt, hauptstadt) << k.Name;
        EXPECT_TRUE(m.Spielbar()) << k.Name;
    }
}

TEST(GebauterKatalog, KüstenPassenZuIhrenNachbarn) {
    for (const auto& k : GebauteKarten()) {
        const Blick b{k};
        int fehler = 0;
        for (int y = 1; y <= k.Höhe && fehler < 5; ++y)
            for (int x = 1; x <= k.Breite; ++x) {
                const Ecken w = b.Wasser(x, y);
                if (x < k.Breite) {
                    const Ecken r = b.Wasser(x + 1, y);
                    if (w[1] != r[0] || w[2] != r[3])
                        ADD_FAILURE() << b.Ort(x, y) << " passt nicht zum rechten Nachbarn", ++fehler;
                }
                if (y < k.Höhe) {
                    const Ecken u = b.Wasser(x, y + 1);
                    if (w[3] != u[0] || w[2] != u[1])
                        ADD_FAILURE() << b.Ort(x, y) << " passt nicht zum unteren Nachbarn", ++fehler;
                }
            }
    }
}

TEST(GebauterKatalog, StartgleiseLiegenAufLandkanten) {
    const Gleisstück gerade[4] = {Gleisstück::Oben, Gleisstück::Unten, Gleisstück::Rechts, Gleisstück::Links};
    for (const auto& k : GebauteKarten()) {
        const Blick b{k};
        for (int y = 1; y <= k.Höhe; ++y)
            for (int x = 1; x <= k.Breite; ++x) {
                const Feldinhalt f = b.Inhalt(x, y);
                // Top states would let an old reader take a coast for a capital by its last digits.
                EXPECT_LT(f.Gleiszustand, 44) << b.Ort(x, y);
                const Gleisstücke stücke = StückeVon(f.Gleiszustand);
                for (int r = 0; r < 4; ++r) {
                    if (!stücke.test(static_cast<size_t>(gerade[r]))) continue;
                    EXPECT_TRUE(LandkanteZu(b, x, y, r)) << b.Ort(x, y) << ": Gleis an einer Wasserkante";
                    const int nx = x + dx[r], ny = y + dy[r];
                    ASSERT_TRUE(b.Innen(nx, ny)) << b.Ort(x, y);
                    EXPECT_TRUE(
                        StückeVon(b.Inhalt(nx, ny).Gleiszustand).test(static_cast<size_t>(gerade[r ^ 1])))
                        << b.Ort(x, y) << ": das Gleis endet am Nachbarn";
                }
                for (auto kurve : {Gleisstück::KurveObenRechts, Gleisstück::KurveObenLinks,
                                   Gleisstück::KurveUntenRechts, Gleisstück::KurveUntenLinks})
                    EXPECT_FALSE(stücke.test(static_cast<size_t>(kurve))) << b.Ort(x, y);
            }
        for (auto [hx, hy] : Hauptstädte(b))
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    EXPECT_GT(k.Feld(hx + i, hy + j), 11000) << b.Ort(hx + i, hy + j) << " ohne Gleise";
    }
}

TEST(GebauterKatalog, RohstoffeSindVonDerHauptstadtAusErreichbar) {
    for (const auto& k : GebauteKarten()) {
        const Blick b{k};
        const auto städte = Hauptstädte(b);
        ASSERT_EQ(städte.size(), 1u) << k.Name;
        const auto [hx, hy] = städte[0];
        // Over the player's own fields, across edges with land at both ends, as rails go.
        std::vector<std::pair<int, int>> reihe{{hx, hy}};
        std::set<std::pair<int, int>> erreicht{{hx, hy}};
        std::set<int> gruppen;
        for (size_t i = 0; i < reihe.size(); ++i) {
            const auto [x, y] = reihe[i];
            gruppen.insert(GruppeVon(b.Inhalt(x, y).Art));
            for (int r = 0; r < 4; ++r) {
                const int nx = x + dx[r], ny = y + dy[r];
                if (!b.Innen(nx, ny) || b.Inhalt(nx, ny).Besitzer != Spieler || !LandkanteZu(b, x, y, r))
                    continue;
                if (erreicht.insert({nx, ny}).second) reihe.push_back({nx, ny});
            }
        }
        for (size_t g = 0; g < rohstoffgruppen.size(); ++g)
            EXPECT_TRUE(gruppen.count(static_cast<int>(g))) << k.Name << ": Rohstoffgruppe " << g << " fehlt";

        // The fields the game start counts: rails, or next to the capital. Food for the first turn.
        std::map<int, int> gezählt;
        for (int y = 1; y <= k.Höhe; ++y)
            for (int x = 1; x <= k.Breite; ++x) {
                const bool ring = std::abs(x - hx) <= 1 && std::abs(y - hy) <= 1 && !(x == hx && y == hy);
                if (k.Feld(x, y) > 11000 || ring) ++gezählt[GruppeVon(b.Inhalt(x, y).Art)];
            }
        EXPECT_GE(gezählt[Getreide], 1) << k.Name;
        EXPECT_GE(gezählt[Obst], 1) << k.Name;
        EXPECT_GE(gezählt[Grasland], 1) << k.Name;
    }
}

TEST(GebauterKatalog, JedeRohstoffartKommtVor) {
    std::set<int> überall;
    for (const auto& k : GebauteKarten()) {
        std::set<int> hier;
        for (int v : k.Felder) hier.insert(FeldwertZerlegen(v)->Art);
        überall.insert(hier.begin(), hier.end());
        // Maps from 30 x 20 up hold every kind but the coast pieces, which follow their water.
        if (k.Breite * k.Höhe < 600) continue;
        for (size_t g = 0; g < rohstoffgruppen.size(); ++g)
            for (int a : rohstoffgruppen[g]) {
                if (GruppeVon(a) == 10) continue;
                EXPECT_TRUE(hier.count(a)) << k.Name << ": Feldart " << a << " fehlt";
            }
    }
    for (const auto& gruppe : rohstoffgruppen)
        for (int a : gruppe) EXPECT_TRUE(überall.count(a)) << "Feldart " << a << " auf keiner Karte";
}

TEST(GebauterKatalog, JederBesitzerHatEinZusammenhängendesGebiet) {
    for (const auto& k : GebauteKarten()) {
        const Blick b{k};
        std::map<int, int> gebiete;
        std::vector<uint8_t> gesehen(k.Felder.size(), 0);
        for (int y0 = 1; y0 <= k.Höhe; ++y0)
            for (int x0 = 1; x0 <= k.Breite; ++x0) {
                auto stelle = [&](int x, int y) { return static_cast<size_t>(y - 1) * k.Breite + (x - 1); };
                if (gesehen[stelle(x0, y0)]) continue;
                const int besitzer = b.Inhalt(x0, y0).Besitzer;
                ++gebiete[besitzer];
                std::vector<std::pair<int, int>> stapel{{x0, y0}};
                gesehen[stelle(x0, y0)] = 1;
                while (!stapel.empty()) {
                    auto [x, y] = stapel.back();
                    stapel.pop_back();
                    for (int r = 0; r < 4; ++r) {
                        const int nx = x + dx[r], ny = y + dy[r];
                        if (!b.Innen(nx, ny) || gesehen[stelle(nx, ny)] ||
                            b.Inhalt(nx, ny).Besitzer != besitzer)
                            continue;
                        gesehen[stelle(nx, ny)] = 1;
                        stapel.push_back({nx, ny});
                    }
                }
            }
        for (auto [besitzer, n] : gebiete) EXPECT_EQ(n, 1) << k.Name << ": Besitzer " << besitzer;
    }
}
