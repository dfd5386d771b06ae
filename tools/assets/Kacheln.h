#pragma once
// The 64 x 64 map tiles. A tile is composed from what its field value says: the terrain of the kind,
// the rail pieces of the state (own land), the capital's palace over the rails, and the enemy's
// mark (enemy land). Each layer is drawn once and reused.

#include <QColor>
#include <QImage>
#include <cstdint>

inline constexpr int Kachelgröße = 64;

// The terrain of a kind, opaque.
QImage Gelände(int art);
// The kind's foreground that stands over the rails (only the capital has one); null otherwise.
QImage Vordergrund(int art);
// The rail pieces of a state, on a transparent picture.
QImage Gleisbild(int zustand);
// The ownership mark of an enemy 1..5: a border and a light hatch in its colour, transparent.
QImage Feindmarke(int feind);
QColor Feindfarbe(int feind);

// The tile of a field value; a null picture when the value is no field value.
QImage Kachel(int32_t feldwert);
