#include "KartenKüste.h"

#include "state/Feldwert.h"

namespace {

enum { OL, OR, UR, UL };

struct Küstenform {
    int art;
    Ecken wasser;
};

// Every kind with water corners, as the tiles draw them.
constexpr Küstenform formen[] = {
    {Feldart::Wasser, {true, true, true, true}},
    {Feldart::KüsteOben, {true, true, false, false}},
    {Feldart::KüsteUnten, {false, false, true, true}},
    {Feldart::KüsteRechts, {false, true, true, false}},
    {Feldart::KüsteLinks, {true, false, false, true}},
    {Feldart::KüstenkurveAor, {true, true, true, false}},
    {Feldart::KüstenkurveAur, {false, true, true, true}},
    {Feldart::KüstenkurveAul, {true, false, true, true}},
    {Feldart::KüstenkurveAol, {true, true, false, true}},
    {Feldart::KüstenkurveIul, {false, false, false, true}},
    {Feldart::KüstenkurveIol, {true, false, false, false}},
    {Feldart::KüstenkurveIor, {false, true, false, false}},
    {Feldart::KüstenkurveIur, {false, false, true, false}},
    {Feldart::HafenOben, {true, true, false, false}},
    {Feldart::HafenUnten, {false, false, true, true}},
    {Feldart::HafenRechts, {false, true, true, false}},
    {Feldart::HafenLinks, {true, false, false, true}},
};

Ecken EckenDes(const Entwurf& e, int x, int y) {
    return {e.EckeWasser(x, y), e.EckeWasser(x + 1, y), e.EckeWasser(x + 1, y + 1), e.EckeWasser(x, y + 1)};
}

} // namespace

int ArtAusEcken(const Ecken& wasser) {
    if (wasser == Ecken{}) return Feldart::Land;
    // The harbours come after the straight coasts in the table, so the coasts are found first.
    for (const auto& f : formen)
        if (f.wasser == wasser) return f.art;
    return 0;
}

Ecken EckenVon(int art) {
    for (const auto& f : formen)
        if (f.art == art) return f.wasser;
    return {};
}

int HafenVon(int küstenart) {
    if (küstenart >= Feldart::KüsteOben && küstenart <= Feldart::KüsteLinks)
        return küstenart - Feldart::KüsteOben + Feldart::HafenOben;
    return 0;
}

int WasserseiteVon(int art) {
    if (art >= Feldart::KüsteOben && art <= Feldart::KüsteLinks) return art - Feldart::KüsteOben;
    if (art >= Feldart::HafenOben && art <= Feldart::HafenLinks) return art - Feldart::HafenOben;
    return -1;
}

void DiagonalenAuflösen(Entwurf& e) {
    bool geändert = true;
    while (geändert) {
        geändert = false;
        for (int y = 0; y < e.Höhe(); ++y)
            for (int x = 0; x < e.Breite(); ++x) {
                Ecken w = EckenDes(e, x, y);
                if (w[OL] && w[UR] && !w[OR] && !w[UL]) {
                    e.EckeSetzen(x, y, false);
                    geändert = true;
                } else if (w[OR] && w[UL] && !w[OL] && !w[UR]) {
                    e.EckeSetzen(x + 1, y, false);
                    geändert = true;
                }
            }
    }
}

void KüstenSetzen(Entwurf& e) {
    for (int y = 0; y < e.Höhe(); ++y)
        for (int x = 0; x < e.Breite(); ++x)
            if (!e.GanzLand(x, y)) e.Art(x, y) = ArtAusEcken(EckenDes(e, x, y));
}
