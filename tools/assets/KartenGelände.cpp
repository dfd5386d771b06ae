// The generated ground: a height field on the field corners decides water and land, then height,
// moisture and warmth give each land field its kind.

#include "KartenGelände.h"

#include "KartenKüste.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double pi = 3.14159265358979323846;

// How the shape of the recipe lowers or raises the ground at (nx, ny), both 0..1.
struct Formgeber {
    Formgeber(const Kartenrezept& r, Würfel& w) : form(r.Form) {
        meerseite = w.Zahl(4);
        flussQuer = w.Zahl(2) == 1;
        flussLage = 0.3 + 0.4 * w.Bruch();
        flussPhase = 2 * pi * w.Bruch();
        flussWellen = 1.5 + 1.5 * w.Bruch();
    }

    double Abzug(double nx, double ny, double breite, double höhe) const {
        const double dx = (nx - 0.5) * 2, dy = (ny - 0.5) * 2;
        const double rand = dx * dx + dy * dy;
        switch (form) {
        case Kartenform::Kontinent:
            return 0.25 * rand;
        case Kartenform::Inseln:
            return 0.15 * rand;
        case Kartenform::Küste:
            return 0.35 * (0.5 - Landweg(nx, ny)) + 0.04 * rand;
        case Kartenform::Binnenland:
            return 0;
        case Kartenform::Fluss:
            return 0.15 * (0.5 - Landweg(nx, ny)) + Flussbett(nx, ny, breite, höhe);
        }
        return 0;
    }

    // 0 at the sea side, 1 at the far side.
    double Landweg(double nx, double ny) const {
        switch (meerseite) {
        case 0:
            return ny;
        case 1:
            return 1 - ny;
        case 2:
            return 1 - nx;
        default:
            return nx;
        }
    }

    // A winding river across the map, about four corners wide.
    double Flussbett(double nx, double ny, double breite, double höhe) const {
        const double längs = flussQuer ? nx : ny;
        const double quer = flussQuer ? ny : nx;
        const double mitte = flussLage + 0.12 * std::sin(längs * flussWellen * 2 * pi + flussPhase);
        const double abstand = std::abs(quer - mitte) * (flussQuer ? höhe : breite);
        return 1.0 * std::max(0.0, 1 - abstand / 2.0);
    }

    Kartenform form;
    int meerseite;
    bool flussQuer;
    double flussLage, flussPhase, flussWellen;
};

// Water or land patches of fewer corners than `mindestens` take the other side.
void KleineFleckenEntfernen(Entwurf& e, bool wasser, size_t mindestens) {
    const int W = e.Breite() + 1, H = e.Höhe() + 1;
    std::vector<uint8_t> gesehen(static_cast<size_t>(W) * H, 0);
    std::vector<std::pair<int, int>> fleck, stapel;
    for (int y0 = 0; y0 < H; ++y0)
        for (int x0 = 0; x0 < W; ++x0) {
            if (gesehen[static_cast<size_t>(y0) * W + x0] || e.EckeWasser(x0, y0) != wasser) continue;
            fleck.clear();
            stapel = {{x0, y0}};
            gesehen[static_cast<size_t>(y0) * W + x0] = 1;
            while (!stapel.empty()) {
                auto [x, y] = stapel.back();
                stapel.pop_back();
                fleck.push_back({x, y});
                for (auto& r : Richtungen) {
                    int nx = x + r[0], ny = y + r[1];
                    if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                    size_t s = static_cast<size_t>(ny) * W + nx;
                    if (gesehen[s] || e.EckeWasser(nx, ny) != wasser) continue;
                    gesehen[s] = 1;
                    stapel.push_back({nx, ny});
                }
            }
            if (fleck.size() < mindestens)
                for (auto [x, y] : fleck) e.EckeSetzen(x, y, !wasser);
        }
}

// Ranks of the values, as a share 0..1: spreads noise evenly, so shares in percent hold.
std::vector<double> Rangteile(const std::vector<double>& werte) {
    std::vector<size_t> folge(werte.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) { return werte[a] < werte[b]; });
    std::vector<double> teil(werte.size());
    for (size_t i = 0; i < folge.size(); ++i) teil[folge[i]] = (i + 0.5) / static_cast<double>(folge.size());
    return teil;
}

int MitVorkommen(int art, double wurf) {
    if (art == Feldart::Hügel) {
        if (wurf < 0.08) return Feldart::HügelKohle;
        if (wurf < 0.15) return Feldart::HügelEisen;
        if (wurf < 0.18) return Feldart::HügelGold;
    } else if (art == Feldart::Gebirge) {
        if (wurf < 0.10) return Feldart::GebirgeKohle;
        if (wurf < 0.19) return Feldart::GebirgeEisen;
        if (wurf < 0.24) return Feldart::GebirgeGold;
    } else if (art == Feldart::Tundra || art == Feldart::Wüste || art == Feldart::Sumpf) {
        if (wurf < 0.12) return art + 1;
    }
    return art;
}

int Flachland(double wärme, double feuchte, double tiefe, double mischung) {
    if (wärme < 0.12) return Feldart::Tundra;
    if (wärme > 0.82 && feuchte < 0.45) return Feldart::Wüste;
    if (feuchte > 0.80 && tiefe < 0.35) return Feldart::Sumpf;
    if (feuchte > 0.68) return Feldart::Wald;
    if (feuchte > 0.60) return Feldart::Unterholz;
    if (mischung < 0.30) return Feldart::OffenesGrasland;
    if (mischung < 0.46) return Feldart::Getreideanbau;
    if (mischung < 0.56) return Feldart::Obstanbau;
    if (mischung < 0.64) return Feldart::Pferdezucht;
    if (mischung < 0.72) return Feldart::FruchtbaresHügelland;
    if (mischung < 0.80) return wärme > 0.5 ? Feldart::Baumwollplantage : Feldart::Getreideanbau;
    return Feldart::Land;
}

void LandartenSetzen(Entwurf& e, const Kartenrezept& r, const std::vector<double>& eckhöhe, uint64_t saat) {
    const int W = e.Breite(), H = e.Höhe();
    const double größe = std::max(W, H);
    std::vector<Feldpunkt> land;
    std::vector<double> höhe, feuchte, mischung;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!e.GanzLand(x, y)) continue;
            land.push_back({x, y});
            auto eck = [&](int ex, int ey) { return eckhöhe[static_cast<size_t>(ey) * (W + 1) + ex]; };
            höhe.push_back(eck(x, y) + eck(x + 1, y) + eck(x, y + 1) + eck(x + 1, y + 1));
            feuchte.push_back(Rauschen(saat + 101, x, y, größe / 4, 3));
            mischung.push_back(Rauschen(saat + 202, x, y, 6, 2));
        }
    const auto höhenrang = Rangteile(höhe), feuchterang = Rangteile(feuchte), mischrang = Rangteile(mischung);
    const double gebirge = 1 - 0.0022 * r.Relief, hügel = gebirge - 0.004 * r.Relief;
    const double kälte = r.Klima == Kartenklima::Nordisch  ? -0.25
                         : r.Klima == Kartenklima::Trocken ? 0.15
                                                           : 0;
    const double nässe = r.Klima == Kartenklima::Feucht ? 0.12 : r.Klima == Kartenklima::Trocken ? -0.15 : 0;
    for (size_t i = 0; i < land.size(); ++i) {
        const auto [x, y] = land[i];
        int art;
        if (höhenrang[i] >= gebirge)
            art = Feldart::Gebirge;
        else if (höhenrang[i] >= hügel)
            art = Feldart::Hügel;
        else {
            const double wärme =
                (y + 0.5) / H + 0.3 * (Rauschen(saat + 303, x, y, größe / 3, 2) - 0.5) + kälte;
            art = Flachland(wärme, feuchterang[i] + nässe, höhenrang[i], mischrang[i]);
        }
        e.Art(x, y) = MitVorkommen(art, Streuwert(saat + 404, x, y));
    }
}

} // namespace

void GeländeErzeugen(Entwurf& e, const Kartenrezept& r) {
    const int W = e.Breite(), H = e.Höhe();
    Würfel würfel(r.Saat);
    const uint64_t saat = würfel.Nächste();
    const Formgeber form(r, würfel);
    const double zelle = std::max(W, H) / (r.Form == Kartenform::Inseln ? 6.0 : 3.0);

    std::vector<double> eckhöhe(static_cast<size_t>(W + 1) * (H + 1));
    for (int ey = 0; ey <= H; ++ey)
        for (int ex = 0; ex <= W; ++ex)
            eckhöhe[static_cast<size_t>(ey) * (W + 1) + ex] =
                Rauschen(saat, ex, ey, zelle, 5) - form.Abzug(double(ex) / W, double(ey) / H, W, H);

    std::vector<double> sortiert = eckhöhe;
    const size_t stelle = std::min(sortiert.size() - 1, sortiert.size() * r.Wasser / 100);
    std::nth_element(sortiert.begin(), sortiert.begin() + static_cast<std::ptrdiff_t>(stelle),
                     sortiert.end());
    const double meeresspiegel = r.Wasser == 0 ? -1e9 : sortiert[stelle];
    for (int ey = 0; ey <= H; ++ey)
        for (int ex = 0; ex <= W; ++ex)
            e.EckeSetzen(ex, ey, eckhöhe[static_cast<size_t>(ey) * (W + 1) + ex] < meeresspiegel);

    KleineFleckenEntfernen(e, true, 4);
    KleineFleckenEntfernen(e, false, 9);
    DiagonalenAuflösen(e);
    KüstenSetzen(e);
    LandartenSetzen(e, r, eckhöhe, saat);
}
