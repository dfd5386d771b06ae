#include "main/Lagerpanel.h"

#include "platform/Zahlen.h"
#include "state/Spielzustand.h"

const std::array<Lagerware, 19> Lagerwaren = {{
    {Ware::Baumwolle, "Baumwolle", 720, "Baumwolle"},
    {Ware::Wolle, "Wolle", 1320, "Wolle"},
    {Ware::Stoff, "Stoff", 1920, "Stoff"},
    {Ware::Bekleidung, "Bekleidung", 2520, "Bekleidung"},
    {Ware::Holz, "Holz", 3360, "Holz"},
    {Ware::Bauholz, "Bauholz", 3960, "Bauholz"},
    {Ware::Papier, "Papier", 4560, "Papier"},
    {Ware::Möbel, "Möbel", 5160, "Möbel"},
    {Ware::Kohle, "Kohle", 6000, "Kohle"},
    {Ware::Eisen, "Eisen", 6600, "Eisen"},
    {Ware::Stahl, "Stahl", 7200, "Stahl"},
    {Ware::Eisenwaren, "Eisenwaren", 7800, "Eisenwaren"},
    {Ware::Waffen, "Waffen", 8400, "Waffe"},
    {Ware::Getreide, "Getreide", 9240, "Getreide"},
    {Ware::Obst, "Obst", 9840, "Obst"},
    {Ware::Fisch, "Fisch", 10440, "Fisch"},
    {Ware::Fleisch, "Fleisch", 11040, "Fleisch"},
    {Ware::Nahrungsmittel, "Nahrungsmittel", 11640, "Nahrungsmittel"},
    {Ware::Pferde, "Pferde", 13920, "Pferd"},
}};

std::string Lagertext(const Spielzustand& s, Ware w) {
    return plattform::Text(s.Lagerbestand[w]);
}
