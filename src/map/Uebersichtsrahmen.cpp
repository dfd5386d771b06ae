#include "map/Uebersichtsrahmen.h"

#include "map/Uebersicht.h"
#include "state/Spielzustand.h"

#include <algorithm>

namespace {
Pixel Ecke(int32_t x, int32_t y) {
    return {2 * x - 2, 2 * y - 2};
}
} // namespace

Rahmenpunkte RahmenBerechnen(int32_t X, int32_t Y) {
    Rahmenpunkte r{};
    for (int i = 0; i <= 14; ++i) {
        r[i] = Ecke(X + i, Y);
        r[15 + i] = Ecke(X + i, Y + 9);
    }
    for (int i = 0; i <= 9; ++i) {
        r[30 + i] = Ecke(X, Y + i);
        r[40 + i] = Ecke(X + 14, Y + i);
    }
    return r;
}

Feld FeldDesPixels(int32_t px, int32_t py) {
    return {px / 2 + 1, py / 2 + 1};
}

bool OhneRahmen(int32_t breite, int32_t höhe) {
    return breite == 15 && höhe == 10;
}

std::optional<Feld> KlickZiel(int32_t px, int32_t py, int32_t breite, int32_t höhe) {
    if (OhneRahmen(breite, höhe)) return std::nullopt;
    int32_t x = px / 2 - 6, y = py / 2 - 3;
    if (x < 1) x = 1;
    if (x + 14 > breite) x = breite - 14;
    if (y < 1) y = 1;
    if (y + 9 > höhe) y = höhe - 9;
    return Feld{x, y};
}

std::optional<Feld> ZeigerFeld(int32_t px, int32_t py, int32_t breite, int32_t höhe) {
    if (px < 0 || py < 0) return std::nullopt;
    const Feld f{px / 2 + 1, py / 2 + 1};
    if (f.x > breite || f.y > höhe) return std::nullopt;
    return f;
}

std::optional<int32_t> Feindfarbe(int32_t w) {
    if (w >= 1200 && w <= 1400) return 0;
    if (w >= 1700 && w <= 1900) return 128 + 65536 * 128;
    if (w >= 2200 && w <= 2400) return 255;
    if (w >= 2700 && w <= 2900) return 255 + 256 * 128 + 65536 * 64;
    if (w >= 3200 && w <= 3400) return 128 + 256 * 128;
    return std::nullopt;
}

int32_t Übersichtspunktfarbe(const Spielzustand& s, int32_t feldwert, bool feindverteilung) {
    if (feindverteilung) return Feindfarbe(feldwert).value_or(Übersichtsgrund);
    return Uebersicht(s).Farbe(feldwert).value_or(0);
}

int32_t Rahmenfarbe(bool feindverteilung) {
    return feindverteilung ? 255 + 256 * 255 + 65536 * 255 : 0;
}

int32_t Übersichtsbreite(int32_t bildBreite) {
    const int32_t breite = bildBreite + 1890;
    return breite < 3595 ? 3585 : breite;
}

int32_t Übersichtshöhe(int32_t bildHöhe) {
    return bildHöhe + 1530;
}
