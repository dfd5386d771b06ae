#include "KartenBild.h"

#include "KartenKüste.h"
#include "state/Feldwert.h"

#include <algorithm>
#include <array>

namespace {

struct Farbe {
    int r, g, b;
};

constexpr Farbe meer{30, 60, 170}, grenze{255, 255, 255}, schiene{35, 35, 35};
// schwarz, violett, rot, orange, braun
constexpr Farbe feindfarben[6] = {{0, 0, 0},   {0, 0, 0},      {128, 0, 128},
                                  {255, 0, 0}, {255, 128, 64}, {128, 128, 0}};

// Stronger colours than the overview's, so that the ground kinds stand apart when judging a map.
Farbe Bodenfarbe(int art) {
    using namespace Feldart;
    if (art >= Hügel && art <= HügelGold) return {150, 150, 80};
    if (art >= Gebirge && art <= GebirgeGold) return {125, 105, 90};
    switch (art) {
    case Tundra:
    case TundraÖl:
        return {190, 200, 190};
    case Wüste:
    case WüsteÖl:
        return {225, 205, 130};
    case Sumpf:
    case SumpfÖl:
        return {60, 100, 90};
    case Stadt:
        return {170, 140, 150};
    case Unterholz:
        return {90, 140, 60};
    case Wald:
        return {30, 90, 30};
    case Getreideanbau:
        return {220, 200, 80};
    case Obstanbau:
        return {150, 190, 60};
    case OffenesGrasland:
        return {110, 190, 90};
    case Pferdezucht:
        return {175, 150, 100};
    case FruchtbaresHügelland:
        return {100, 160, 40};
    case Baumwollplantage:
        return {235, 235, 220};
    case Hauptstadt:
        return {200, 60, 60};
    default:
        return {120, 170, 80};
    }
}

Farbe Mischen(Farbe a, Farbe b, double anteil) {
    auto m = [&](int x, int y) { return static_cast<int>(x + (y - x) * anteil); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The mark of a deposit or a building in the middle of the field.
std::optional<Farbe> Zeichen(int art) {
    switch (art) {
    case Feldart::HügelKohle:
    case Feldart::GebirgeKohle:
        return Farbe{10, 10, 10};
    case Feldart::HügelEisen:
    case Feldart::GebirgeEisen:
        return Farbe{170, 80, 40};
    case Feldart::HügelGold:
    case Feldart::GebirgeGold:
        return Farbe{255, 215, 0};
    case Feldart::TundraÖl:
    case Feldart::WüsteÖl:
    case Feldart::SumpfÖl:
        return Farbe{60, 0, 60};
    case Feldart::Stadt:
        return Farbe{200, 200, 200};
    case Feldart::Hauptstadt:
        return Farbe{255, 255, 255};
    default:
        return std::nullopt;
    }
}

class Leinwand {
public:
    Leinwand(int breite, int höhe)
        : breite_(breite), höhe_(höhe), pixel_(static_cast<size_t>(breite) * höhe * 3, '\0') {}
    void Setzen(int x, int y, Farbe f) {
        if (x < 0 || y < 0 || x >= breite_ || y >= höhe_) return;
        auto* p = &pixel_[(static_cast<size_t>(y) * breite_ + x) * 3];
        p[0] = static_cast<char>(std::clamp(f.r, 0, 255));
        p[1] = static_cast<char>(std::clamp(f.g, 0, 255));
        p[2] = static_cast<char>(std::clamp(f.b, 0, 255));
    }
    std::string PPM() const {
        return "P6\n" + std::to_string(breite_) + " " + std::to_string(höhe_) + "\n255\n" + pixel_;
    }

private:
    int breite_, höhe_;
    std::string pixel_;
};

} // namespace

std::string KartenbildPPM(const Karte& k) {
    const int s = std::clamp(960 / k.Breite, 6, 32);
    Leinwand bild(k.Breite * s, k.Höhe * s);
    auto inhalt = [&](int x, int y) { return FeldwertZerlegen(k.Feld(x, y)).value_or(Feldinhalt{}); };
    for (int y = 1; y <= k.Höhe; ++y)
        for (int x = 1; x <= k.Breite; ++x) {
            const Feldinhalt f = inhalt(x, y);
            const Ecken w = EckenVon(f.Art);
            const bool küste = w != Ecken{};
            const Farbe land = küste ? Bodenfarbe(Feldart::Land) : Bodenfarbe(f.Art);
            const int seite = WasserseiteVon(f.Art);
            const bool hafen = f.Art >= Feldart::HafenOben && f.Art <= Feldart::HafenLinks;
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i) {
                    const double u = (i + 0.5) / s, v = (j + 0.5) / s;
                    const double nass =
                        w[0] * (1 - u) * (1 - v) + w[1] * u * (1 - v) + w[2] * u * v + w[3] * (1 - u) * v;
                    Farbe c = nass > 0.5 ? meer : land;
                    if (hafen) {
                        // A pier from the middle out into the water.
                        const bool steg =
                            (seite < 2) ? (i >= s / 2 - 1 && i <= s / 2) : (j >= s / 2 - 1 && j <= s / 2);
                        const bool draußen = seite == 0   ? v < 0.5
                                             : seite == 1 ? v > 0.5
                                             : seite == 2 ? u > 0.5
                                                          : u < 0.5;
                        if (steg && draußen) c = {120, 72, 30};
                    }
                    if (f.Besitzer != Spieler) {
                        const bool streifen = (i + j) % 4 < 2;
                        c = Mischen(c, feindfarben[f.Besitzer], streifen ? 0.55 : 0.25);
                    }
                    bild.Setzen((x - 1) * s + i, (y - 1) * s + j, c);
                }
            if (auto z = Zeichen(f.Art)) {
                const int r = f.Art == Feldart::Hauptstadt ? s / 3 : std::max(1, s / 6);
                for (int j = -r; j < r; ++j)
                    for (int i = -r; i < r; ++i) {
                        const bool rand =
                            f.Art == Feldart::Hauptstadt && (i == -r || j == -r || i == r - 1 || j == r - 1);
                        bild.Setzen((x - 1) * s + s / 2 + i, (y - 1) * s + s / 2 + j,
                                    rand ? Farbe{220, 0, 0} : *z);
                    }
            }
            // Borders between owners, and the rails along the edges they lie on.
            const Gleisstücke stücke = f.Besitzer == Spieler ? StückeVon(f.Gleiszustand) : Gleisstücke{};
            for (int t = 0; t < s; ++t) {
                if (x < k.Breite && inhalt(x + 1, y).Besitzer != f.Besitzer)
                    bild.Setzen(x * s - 1, (y - 1) * s + t, grenze);
                if (y < k.Höhe && inhalt(x, y + 1).Besitzer != f.Besitzer)
                    bild.Setzen((x - 1) * s + t, y * s - 1, grenze);
                const int a = (x - 1) * s, b = (y - 1) * s;
                if (stücke.test(static_cast<size_t>(Gleisstück::Oben))) bild.Setzen(a + t, b + 1, schiene);
                if (stücke.test(static_cast<size_t>(Gleisstück::Unten)))
                    bild.Setzen(a + t, b + s - 2, schiene);
                if (stücke.test(static_cast<size_t>(Gleisstück::Links))) bild.Setzen(a + 1, b + t, schiene);
                if (stücke.test(static_cast<size_t>(Gleisstück::Rechts)))
                    bild.Setzen(a + s - 2, b + t, schiene);
            }
        }
    return bild.PPM();
}
