#pragma once
// A picture of a map for judging it by eye (daten_bauen --bild): a binary PPM with a colour per ground
// kind, the coast shapes, the enemies' land tinted in their colours, towns, deposits and rails.

#include "shell/Kartenkatalog.h"

#include <string>

std::string KartenbildPPM(const Karte& karte);
