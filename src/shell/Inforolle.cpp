#include "shell/Inforolle.h"

namespace {
constexpr int32_t Farbe(int rot, int grün, int blau) {
    return rot + 256 * grün + 65536 * blau;
}
} // namespace

std::optional<int32_t> Inforolle::Rollen() {
    std::optional<int32_t> farbe;
    switch (Top) {
    case 7500:
        farbe = Farbe(255, 255, 250);
        break;
    case 6000:
        farbe = Farbe(255, 255, 200);
        break;
    case 4500:
        farbe = Farbe(255, 255, 150);
        break;
    case 3000:
        farbe = Farbe(255, 255, 100);
        break;
    case 1500:
        farbe = Farbe(255, 255, 50);
        break;
    default:
        break;
    }
    Top -= Schritt;
    if (Top + Höhe < 0) Top = Start;
    return farbe;
}
