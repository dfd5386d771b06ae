#include "map/Kartenansicht.h"

#include "state/Feldwert.h"
#include "state/Kartenraster.h"

#include <algorithm>
#include <limits>

using Ansicht::KachelAnzahl;
using Ansicht::Rand;
using Ansicht::Spalten;
using Ansicht::Zeilen;
constexpr int32_t Kachelmaß = Ansicht::Kachel;

namespace {

// The place of a tile in the standard arrangement: view column and row from 0.
struct Platz {
    int spalte, zeile;
};
Platz Standardplatz(int i) {
    if (i < 150) return {i % Spalten, i / Spalten};
    if (i < 160) return {Spalten, i - 150};
    if (i < 175) return {i - 160, Zeilen};
    return {Spalten, Zeilen};
}

bool BrauchtKachel(int i, int32_t breite, int32_t höhe) {
    const Platz p = Standardplatz(i);
    return (p.spalte < Spalten || breite > Spalten) && (p.zeile < Zeilen || höhe > Zeilen);
}

// The tiles a scroll step looks at: a horizontal step the core and the 16th column, with the 11th
// row and the corner when the map is higher than 10; a vertical step likewise turned.
std::vector<int> Schrittmenge(bool waagrecht, int32_t breite, int32_t höhe) {
    std::vector<int> v;
    for (int i = 0; i < KachelAnzahl; ++i) {
        const Platz p = Standardplatz(i);
        const bool dabei =
            waagrecht ? (p.zeile < Zeilen || höhe > Zeilen) : (p.spalte < Spalten || breite > Spalten);
        if (dabei) v.push_back(i);
    }
    return v;
}

} // namespace

Kartenansicht::Kartenansicht() {
    for (int i = 0; i < KachelAnzahl; ++i) {
        const Platz p = Standardplatz(i);
        kacheln_[i].links = Rand + Kachelmaß * p.spalte;
        kacheln_[i].oben = Rand + Kachelmaß * p.zeile;
    }
}

void Kartenansicht::Starten(int32_t breite, int32_t höhe) {
    breite_ = std::max(breite, Spalten);
    höhe_ = std::max(höhe, Zeilen);
    sichtbar_.clear();
    for (int i = 0; i < KachelAnzahl; ++i) {
        if (!BrauchtKachel(i, breite_, höhe_)) continue;
        sichtbar_.push_back(i);
        const Platz p = Standardplatz(i);
        Laden(i, p.spalte + 1, p.zeile + 1);
    }
}

std::optional<Feld> Kartenansicht::KachelFeld(int i) const {
    return kacheln_.at(i).feld;
}

void Kartenansicht::Laden(int i, int32_t x, int32_t y) {
    kacheln_[i].feld = Begrenzt(x, y);
}

// A tile beyond the map's last column or row shows that column or row again.
Feld Kartenansicht::Begrenzt(int32_t x, int32_t y) const {
    return {std::clamp(x, 1, breite_), std::clamp(y, 1, höhe_)};
}

bool Kartenansicht::Springen(int32_t x, int32_t y, bool erzwingen) {
    // Every origin keeps the core on the map, so no tile is given a field outside it.
    x = std::clamp(x, 1, breite_ - (Spalten - 1));
    y = std::clamp(y, 1, höhe_ - (Zeilen - 1));
    if (x == x_ && y == y_ && !erzwingen) return false;
    x_ = x;
    y_ = y;
    leinwandLinks_ = Ansicht::LeinwandLinks - Kachelmaß * (x - 1);
    leinwandOben_ = Ansicht::LeinwandOben - Kachelmaß * (y - 1);
    for (int i : sichtbar_) {
        const Platz p = Standardplatz(i);
        kacheln_[i].links = Rand + Kachelmaß * (x - 1 + p.spalte);
        kacheln_[i].oben = Rand + Kachelmaß * (y - 1 + p.zeile);
        Laden(i, x + p.spalte, y + p.zeile);
    }
    return true;
}

Schrittergebnis Kartenansicht::Scrollen(Scrollrichtung r, int schritt, int hauptBreite, int hauptHöhe) {
    using R = Scrollrichtung;
    switch (r) {
    case R::Rechts:
        if (x_ + (Spalten - 1) >= breite_) return Schrittergebnis::Rand;
        leinwandLinks_ -= schritt;
        break;
    case R::Links:
        if (x_ <= 0 || leinwandLinks_ >= Ansicht::LeinwandLinks) return Schrittergebnis::Rand;
        leinwandLinks_ = std::min(leinwandLinks_ + schritt, Ansicht::LeinwandLinks);
        break;
    case R::Runter:
        if (y_ + (Zeilen - 1) >= höhe_) return Schrittergebnis::Rand;
        leinwandOben_ -= schritt;
        break;
    case R::Hoch:
        if (y_ <= 0 || leinwandOben_ >= Ansicht::LeinwandOben) return Schrittergebnis::Rand;
        leinwandOben_ = std::min(leinwandOben_ + schritt, Ansicht::LeinwandOben);
        break;
    }

    const bool waagrecht = r == R::Rechts || r == R::Links;
    const std::vector<int> menge = Schrittmenge(waagrecht, breite_, höhe_);
    int32_t minLinks = std::numeric_limits<int32_t>::max(), maxLinks = std::numeric_limits<int32_t>::min();
    int32_t minOben = minLinks, maxOben = maxLinks;
    for (int i : menge) {
        minLinks = std::min(minLinks, kacheln_[i].links);
        maxLinks = std::max(maxLinks, kacheln_[i].links);
        minOben = std::min(minOben, kacheln_[i].oben);
        maxOben = std::max(maxOben, kacheln_[i].oben);
    }

    // The leading column or row leaves the view once it lies wholly behind the edge strip; the
    // tests run in single precision, as the old positions did.
    bool umschichten = false;
    switch (r) {
    case R::Rechts:
        umschichten = float(leinwandLinks_) + float(minLinks) + float(Kachelmaß) <= 565.0f;
        break;
    case R::Links:
        umschichten = float(leinwandLinks_) + float(maxLinks) + 565.0f >= float(hauptBreite);
        break;
    case R::Runter:
        umschichten = float(leinwandOben_) + float(minOben) + float(Kachelmaß) <= 1440.0f;
        break;
    case R::Hoch:
        umschichten = float(leinwandOben_) + float(maxOben) + 480.0f >= float(hauptHöhe);
        break;
    }
    if (!umschichten) return Schrittergebnis::Verschoben;

    for (int i : menge) {
        Kachelstand& k = kacheln_[i];
        const int32_t zeile = (k.oben - minOben) / Kachelmaß, spalte = (k.links - minLinks) / Kachelmaß;
        switch (r) {
        case R::Rechts:
            if (k.links != minLinks) continue;
            k.links = maxLinks + Kachelmaß;
            Laden(i, x_ + Spalten + 1, y_ + zeile);
            break;
        case R::Links:
            if (k.links != maxLinks) continue;
            k.links = minLinks - Kachelmaß;
            Laden(i, x_ - 1, y_ + zeile);
            break;
        case R::Runter:
            if (k.oben != minOben) continue;
            k.oben = maxOben + Kachelmaß;
            Laden(i, x_ + spalte, y_ + Zeilen + 1);
            break;
        case R::Hoch:
            if (k.oben != maxOben) continue;
            k.oben = minOben - Kachelmaß;
            Laden(i, x_ + spalte, y_ - 1);
            break;
        }
    }
    switch (r) {
    case R::Rechts:
        ++x_;
        break;
    case R::Links:
        --x_;
        break;
    case R::Runter:
        ++y_;
        break;
    case R::Hoch:
        --y_;
        break;
    }
    return Schrittergebnis::Umgeschichtet;
}

Feld Kartenansicht::FeldDerKachel(int i) const {
    int32_t minLinks = std::numeric_limits<int32_t>::max(), minOben = minLinks;
    for (int k : sichtbar_) {
        minLinks = std::min(minLinks, kacheln_[k].links);
        minOben = std::min(minOben, kacheln_[k].oben);
    }
    return {x_ + (kacheln_.at(i).links - minLinks) / Kachelmaß,
            y_ + (kacheln_.at(i).oben - minOben) / Kachelmaß};
}

std::optional<int> Kartenansicht::KachelMitFeld(Feld f) const {
    for (int i : sichtbar_)
        if (FeldDerKachel(i) == f) return i;
    return std::nullopt;
}

std::optional<Feld> Tastensprung(int keyCode, int32_t breite, int32_t höhe) {
    const bool breiter = breite > Spalten, höher = höhe > Zeilen;
    switch (keyCode - 96) {
    case 7:
        if (breiter || höher) return Feld{1, 1};
        break;
    case 1:
        if (höher) return Feld{1, höhe - 9};
        break;
    case 9:
        if (breiter) return Feld{breite - 14, 1};
        break;
    case 3:
        if (breiter || höher) return Feld{breite - 14, höhe - 9};
        break;
    case 5:
        if (breiter || höher) return Feld{std::max(1, breite / 2 - 7), höhe / 2 - 4};
        break;
    }
    return std::nullopt;
}

std::optional<Feld> Hauptstadtsprung(const Kartenraster& karte) {
    const int32_t breite = karte.Breite(), höhe = karte.Höhe();
    for (int32_t x = 1; x <= breite; ++x)
        for (int32_t y = 1; y <= höhe; ++y) {
            // By the decoder, not by the last digits: 32310 ends in 310 but is a coast curve.
            const auto f = FeldwertZerlegen(karte[x][y]);
            if (!f || f->Besitzer != Spieler || f->Art != Feldart::Hauptstadt) continue;
            return Feld{std::clamp(x - 7, 1, std::max(1, breite - 14)),
                        std::clamp(y - 4, 1, std::max(1, höhe - 9))};
        }
    return std::nullopt;
}
