#pragma once
// The overview's arithmetic: two pixels per field, the dotted frame of the map view, the click that
// moves the view, the field under the pointer, the enemy colours and the window's size.

#include "map/Kartenansicht.h"

#include <array>
#include <cstdint>
#include <optional>

struct Spielzustand;

// 32 bits: two pixels a field pass 16 bits on maps wider or taller than 16383 fields.
struct Pixel {
    int32_t x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};

// The frame as drawn: entries 0..14 the top edge, 15..29 the bottom, 30..39 the left, 40..49 the
// right edge; each the top-left pixel of a field on the view's border (the corners twice).
using Rahmenpunkte = std::array<Pixel, 50>;
Rahmenpunkte RahmenBerechnen(int32_t X, int32_t Y);

// The field a pixel of the picture belongs to.
Feld FeldDesPixels(int32_t px, int32_t py);

// A map of exactly 15 x 10 fields has nothing to frame and nothing to jump to.
bool OhneRahmen(int32_t breite, int32_t höhe);

// The origin a click on the picture asks for: the clicked field in the 8th column and 5th row of
// the view, limited to the map. Nothing on a 15 x 10 map.
std::optional<Feld> KlickZiel(int32_t px, int32_t py, int32_t breite, int32_t höhe);

// The field under the pointer, or nothing beyond the map.
std::optional<Feld> ZeigerFeld(int32_t px, int32_t py, int32_t breite, int32_t höhe);

// The enemy colour of a field held by an enemy, or nothing (0x00BBGGRR).
std::optional<int32_t> Feindfarbe(int32_t feldwert);

// What the enemy-distribution mode shows where no enemy stands: the picture's light grey ground,
// which is also what a restored frame pixel of such a field becomes.
inline constexpr int32_t Übersichtsgrund = 192 + 256 * 192 + 65536 * 192;

// The colour of a field in the overview: its kind's colour in the terrain mode (black for an
// unknown value), its enemy's colour or the ground in the enemy-distribution mode.
int32_t Übersichtspunktfarbe(const Spielzustand& s, int32_t feldwert, bool feindverteilung);

// The frame's colour: white (15) in the enemy-distribution mode, black (0) in the terrain mode.
int32_t Rahmenfarbe(bool feindverteilung);

// The window's size in twips around a picture of this size in twips: 1890 wider (at least 3585
// wide when that falls below 3595) and 1530 higher.
int32_t Übersichtsbreite(int32_t bildBreite);
int32_t Übersichtshöhe(int32_t bildHöhe);
