#pragma once
// The pictures of the table. Small pictures are drawn in a box of 32 units and scaled to their size,
// so the buildings and score pictures reuse the goods and figures.

#include "resources/Bildtabelle.h"

#include <QImage>
#include <QPainter>

// Each returns false for an id it does not draw.
bool WarenSymbol(QPainter& p, int id);    // goods 105..126, 132, in 32 units
bool FigurSymbol(QPainter& p, int id);    // workers 101..104, signs 127..129, in 32 units
bool KnopfSymbol(QPainter& p, int id);    // 2..8, 66, 130, 131, 201..203, in 32 units
bool Gebäudebild(QPainter& p, int id);    // 9..23, in 385 x 265 units
bool Wertungsbild(QPainter& p, int id);   // 24..33, in 98 units
void Ausbauzeichen(QPainter& p);          // 1, in 40 x 32 units
QImage Fensterbild(const Bildeintrag& e); // 34..36, 51..54, 63..65; null for other ids

// Any 32-unit symbol (goods, figures, buttons) at the painter's current transform.
bool Symbol(QPainter& p, int id);

// The picture of a table entry at its size; throws std::invalid_argument for an id nothing draws.
QImage Bild(const Bildeintrag& e);
