#include "main/Lagerpanel.h"

#include "forms/Zahlen.h"
#include "state/Spielzustand.h"

const std::array<Lagerware, 19> Lagerwaren = {{
    {Ware::Baumwolle, "Baumwolle", 105, 720, "Baumwolle"},
    {Ware::Wolle, "Wolle", 106, 1320, "Wolle"},
    {Ware::Stoff, "Stoff", 107, 1920, "Stoff"},
    {Ware::Bekleidung, "Bekleidung", 108, 2520, "Bekleidung"},
    {Ware::Holz, "Holz", 109, 3360, "Holz"},
    {Ware::Bauholz, "Bauholz", 110, 3960, "Bauholz"},
    {Ware::Papier, "Papier", 111, 4560, "Papier"},
    {Ware::Möbel, "Möbel", 112, 5160, "Möbel"},
    {Ware::Kohle, "Kohle", 113, 6000, "Kohle"},
    {Ware::Eisen, "Eisen", 114, 6600, "Eisen"},
    {Ware::Stahl, "Stahl", 115, 7200, "Stahl"},
    {Ware::Eisenwaren, "Eisenwaren", 116, 7800, "Eisenwaren"},
    {Ware::Waffen, "Waffen", 117, 8400, "Waffe"},
    {Ware::Getreide, "Getreide", 118, 9240, "Getreide"},
    {Ware::Obst, "Obst", 119, 9840, "Obst"},
    {Ware::Fisch, "Fisch", 120, 10440, "Fisch"},
    {Ware::Fleisch, "Fleisch", 121, 11040, "Fleisch"},
    {Ware::Nahrungsmittel, "Nahrungsmittel", 122, 11640, "Nahrungsmittel"},
    {Ware::Pferde, "Pferde", 125, 13920, "Pferd"},
}};

std::string Lagertext(const Spielzustand& s, Ware w) {
    return forms::Text(s.Lagerbestand[w]);
}
