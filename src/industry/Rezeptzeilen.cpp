#include "industry/Rezeptzeilen.h"

#include "platform/Zahlen.h"
#include "state/Spielzustand.h"

#include <initializer_list>
#include <utility>

namespace {

// The pieces joined in order: a text, then a number in brackets after it where one is given.
using Stück = std::pair<const char*, const int32_t*>;

std::string Zeile(std::initializer_list<Stück> stücke, const char* schluss) {
    std::string z;
    for (const auto& [text, zahl] : stücke) {
        z += text;
        if (zahl) z += " (" + plattform::Text(*zahl);
    }
    return z + schluss;
}

} // namespace

std::string Rezeptzeile(const Spielzustand& s, Werk w) {
    const int32_t* A = &s.VerfügbareArbeitskräfte;
    auto L = [&s](Ware ware) { return &s.Lagerbestand[ware]; };
    switch (w) {
    case Werk::Sägewerk:
        return Zeile({{"2 Arbeitskräfte", A},
                      {") + 2 Holz", L(Ware::Holz)},
                      {") = 1 (Bauholz", L(Ware::Bauholz)},
                      {") oder Papier", L(Ware::Papier)}},
                     "))");
    case Werk::Textilfabrik:
        return Zeile({{"2 Arbeitskräfte", A},
                      {") + 2 (Baumwolle", L(Ware::Baumwolle)},
                      {") oder Wolle", L(Ware::Wolle)},
                      {")) = 1 Stoff", L(Ware::Stoff)}},
                     ")");
    case Werk::Stahlwerk:
        return Zeile({{"2 Arbeitskräfte", A},
                      {") + 1 Kohle", L(Ware::Kohle)},
                      {") + 1 Eisen", L(Ware::Eisen)},
                      {") = 1 Stahl", L(Ware::Stahl)}},
                     ")");
    case Werk::Möbelfabrik:
        return Zeile(
            {{"2 Arbeitskräfte", A}, {") + 2 Bauholz", L(Ware::Bauholz)}, {") = 1 Möbel", L(Ware::Möbel)}},
            ")");
    case Werk::Bekleidungsfabrik:
        return Zeile({{"2 Arbeitskräfte", A},
                      {") + 2 Stoffe", L(Ware::Stoff)},
                      {") = 1 Bekleidung", L(Ware::Bekleidung)}},
                     ")");
    case Werk::Metallwerke:
        return Zeile({{"2 Arbeitskräfte", A},
                      {") + 2 Stahl", L(Ware::Stahl)},
                      {") = 1 (Eisenware", L(Ware::Eisenwaren)},
                      {") oder Waffe", L(Ware::Waffen)}},
                     "))");
    case Werk::Rangierbahnhof:
        return Zeile({{"2 Arbeitskräfte", A},
                      {") + 1 Stahl", L(Ware::Stahl)},
                      {") + 1 Bauholz", L(Ware::Bauholz)},
                      {") = 1 Waggon", L(Ware::Waggons)}},
                     ")");
    case Werk::Kapitol:
        // The number after the recruit is the labour pool.
        return Zeile({{"1 Nahrung", L(Ware::Nahrungsmittel)},
                      {") + 1 Bekleidung", L(Ware::Bekleidung)},
                      {") + 1 Möbel", L(Ware::Möbel)},
                      {") = 1 ungelernter Arbeiter", A}},
                     ")");
    }
    return {};
}

std::string Nahrungsrezept(const Spielzustand& s) {
    auto L = [&s](Ware ware) { return &s.Lagerbestand[ware]; };
    return Zeile({{"2 Arbeitskräfte", &s.VerfügbareArbeitskräfte},
                  {") + 2 Getreide", L(Ware::Getreide)},
                  {") + 1 Obst", L(Ware::Obst)},
                  {") + 1 (Fisch", L(Ware::Fisch)},
                  {") oder Fleisch", L(Ware::Fleisch)},
                  {")) = 2 Nahrungsmittel", L(Ware::Nahrungsmittel)}},
                 ")");
}

std::string Erweiterungsrezept(const Spielzustand& s) {
    return Zeile(
        {{"5 Stahl", &s.Lagerbestand[Ware::Stahl]}, {") + 5 Bauholz", &s.Lagerbestand[Ware::Bauholz]}},
        ") = Erweiterung");
}
