#pragma once
// The view model of the map window, in twips. A canvas that stands for the whole map carries 176
// tiles; the window shows the part of it between the side strips. Scrolling moves the canvas and,
// once a whole column or row of tiles has left the view, moves that column or row to the other
// side and gives it the fields that come into view. Only then does the view origin (the field at
// the top left, the old cmd1.Tag and cmd2.Tag) change, by one field.
//
// Each tile remembers the field it was last loaded with; the window paints that field's current
// value. Which field a tile stands for on a click is found from the tiles' positions, as before.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Kartenraster;

namespace Ansicht {
inline constexpr int Kachel = 960;              // a tile, 64 pixels
inline constexpr int KachelAnzahl = 176;        // 15 x 10 core, a 16th column, an 11th row, the corner
inline constexpr int Spalten = 15, Zeilen = 10; // the core
inline constexpr int Rand = 240;                // the tile of field (1, 1) on the canvas
inline constexpr int LeinwandLinks = 250;       // canvas in the window when (1, 1) is the origin
inline constexpr int LeinwandOben = 1200;
// The part of the window between the tab strip, the side strips and the overview button.
inline constexpr int SichtLinks = 480, SichtRechts = 14910, SichtOben = 1455, SichtUnten = 10920;
// The main window's outer size in its design; the left and upward steps test against it.
inline constexpr int HauptfensterBreite = 15360, HauptfensterHöhe = 11505;
} // namespace Ansicht

struct Feld {
    int32_t x = 0, y = 0;
    bool operator==(const Feld&) const = default;
};

enum class Scrollrichtung { Rechts, Links, Runter, Hoch };

enum class Schrittergebnis {
    Rand,         // the view stands at the map's edge: nothing moved
    Verschoben,   // the canvas moved, no tile changed sides
    Umgeschichtet // a column or row changed sides; the origin moved by one field
};

class Kartenansicht {
public:
    // As the window is created: the tiles in their standard arrangement for the field (1, 1), the
    // canvas at (250, 1200), the origin (1, 1), no tile loaded.
    Kartenansicht();

    // The start-up's tiles for the origin (1, 1) on a map of this size (at least 15 x 10): the core,
    // the 16th column only when the map is wider than 15, the 11th row only when it is higher than 10.
    void Starten(int32_t breite, int32_t höhe);

    int32_t Breite() const { return breite_; }
    int32_t Höhe() const { return höhe_; }
    // The view origin; scrolling to the map's first column or row can leave a 0 here.
    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }
    int32_t LeinwandLinks() const { return leinwandLinks_; }
    int32_t LeinwandOben() const { return leinwandOben_; }
    int32_t KachelLinks(int i) const { return kacheln_.at(i).links; }
    int32_t KachelOben(int i) const { return kacheln_.at(i).oben; }
    // The field the tile was last loaded with, or nothing for a tile this map does not use.
    std::optional<Feld> KachelFeld(int i) const;

    // The tiles the map's size uses, ascending: the ones painted, clicked and pointed at.
    const std::vector<int>& SichtbareKacheln() const { return sichtbar_; }

    // Lays the view out on whole tiles from the field (x, y), limited to the origins that keep the
    // 15 x 10 core on the map. Does nothing when that field is the origin already, unless forced.
    // True when the view was laid out.
    bool Springen(int32_t x, int32_t y, bool erzwingen = false);

    // One key step by schritt twips. The left and upward steps compare with the main window's size.
    Schrittergebnis Scrollen(Scrollrichtung r, int schritt, int hauptBreite = Ansicht::HauptfensterBreite,
                             int hauptHöhe = Ansicht::HauptfensterHöhe);

    // The field a visible tile stands for, from its place among the tiles; may lie beyond the map
    // for the spare column and row at the map's edge.
    Feld FeldDerKachel(int i) const;
    // A visible tile loaded with this field, or nothing when it is not in the view.
    std::optional<int> KachelMitFeld(Feld f) const;

private:
    struct Kachelstand {
        int32_t links = 0, oben = 0; // on the canvas
        std::optional<Feld> feld;
    };
    void Laden(int i, int32_t x, int32_t y);
    Feld Begrenzt(int32_t x, int32_t y) const;

    std::array<Kachelstand, Ansicht::KachelAnzahl> kacheln_;
    std::vector<int> sichtbar_;
    int32_t breite_ = 15, höhe_ = 10;
    int32_t x_ = 1, y_ = 1;
    int32_t leinwandLinks_ = Ansicht::LeinwandLinks, leinwandOben_ = Ansicht::LeinwandOben;
};

// The keypad jumps: 7 top left, 1 bottom left, 9 top right, 3 bottom right, 5 the centre (key
// codes 96..105 for the keypad digits). Nothing when the map's size does not allow the jump.
std::optional<Feld> Tastensprung(int keyCode, int32_t breite, int32_t höhe);

// The origin that puts the player's capital into the 8th column and 5th row of the view, limited
// to the map; nothing when the map holds no own capital. Searched column by column.
std::optional<Feld> Hauptstadtsprung(const Kartenraster& karte);
