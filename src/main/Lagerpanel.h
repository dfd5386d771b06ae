#pragma once
// The stock panel along the bottom of the main window: 19 goods, each a picture with its stock
// below it. A click on a picture names the good in the info line; a click on one of the four food
// labels tells the food's need, transport and stock.

#include "state/Aufzählungen.h"

#include <array>
#include <string>

struct Spielzustand;

struct Lagerware {
    Ware ware;
    const char* Name; // the controls are pic<Name> and lbl<Name>
    int Left;         // twips, picture and label alike
    const char* Infowort;
};

// In the panel's order: textiles, wood, metal, food, and the horses apart at the right.
extern const std::array<Lagerware, 19> Lagerwaren;

inline constexpr int LagerbildTop = 9960, LagerzahlTop = 10440;
inline constexpr int LagerbildSeite = 480, LagerzahlHöhe = 255;

// The label's text: the stock as a plain decimal, a minus sign before a negative one.
std::string Lagertext(const Spielzustand& s, Ware w);
