#pragma once
// The recipe lines that a click on a recipe picture writes into the main window's info line: the
// recipe with the labour pool and the stocks in brackets.

#include "industry/Werke.h"

#include <string>

struct Spielzustand;

// "2 Arbeitskräfte (16) + 2 Holz (40) = 1 (Bauholz (30) oder Papier (30))" and the others.
std::string Rezeptzeile(const Spielzustand& s, Werk w);
// "2 Arbeitskräfte (16) + 2 Getreide (40) + 1 Obst (20) + 1 (Fisch (10) oder Fleisch (10)) = 2 …".
std::string Nahrungsrezept(const Spielzustand& s);
// "5 Stahl (30) + 5 Bauholz (30) = Erweiterung".
std::string Erweiterungsrezept(const Spielzustand& s);

// The expansion sign's click.
inline constexpr const char* WirdErweitert = "Wird erweitert";
