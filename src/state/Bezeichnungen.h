#pragma once
// The words by which the game's texts name the members of its enumerations. They are shown and
// written to record files exactly as they stand, quirks included.

#include "state/Aufzählungen.h"

#include <string_view>

constexpr std::string_view Warenname(Ware w) {
    constexpr std::string_view t[] = {
        "Baumwolle", "Wolle",          "Stoff",  "Bekleidung", "Holz",       "Bauholz", "Papier",   "Möbel",
        "Kohle",     "Eisen",          "Stahl",  "Eisenwaren", "Waffen",     "Obst",    "Getreide", "Fleisch",
        "Fisch",     "Nahrungsmittel", "Pferde", "Öl",         "Kraftstoff", "Waggons"};
    return Tabellenwert(t, Nr(w));
}

// The picture of a good in Tarvo.lumo, as every window that shows the good uses it; 0 for Öl and
// Kraftstoff, which no window shows.
constexpr int Warenbild(Ware w) {
    constexpr int t[] = {105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                         116, 117, 119, 118, 121, 120, 122, 125, 0,   0,   126};
    return Tabellenwert(t, Nr(w));
}

constexpr std::string_view Einheitenname(Einheitentyp e) {
    constexpr std::string_view t[] = {"Plänkler",
                                      "Scharfschützen",
                                      "Elitetruppen",
                                      "Infanterie",
                                      "SchützenInfanterie",
                                      "Infanterie (verbessert)",
                                      "Grenadiere",
                                      "GardeInfanterie",
                                      "MG - Schützen",
                                      "Pioniere",
                                      "Gefechtspioniere",
                                      "Saboteure",
                                      "Husaren",
                                      "Aufklärer",
                                      "Mechanische Infanterie",
                                      "Kürassiere",
                                      "Karabinerkavalerie",
                                      "Panzertruppen",
                                      "Leichte Artillerie",
                                      "Feldartillerie",
                                      "Mechanische Artillerie",
                                      "Artillerie",
                                      "Belagerungsartillerie",
                                      "Eisenbahngeschütze"};
    return Tabellenwert(t, Nr(e));
}

constexpr std::string_view Schiffsname(Schiffstyp s) {
    constexpr std::string_view t[] = {"Handelsschiffe",     "Große Handelsschiffe",
                                      "Schaufelraddampfer", "Klipper",
                                      "Frachter",           "Fregatten",
                                      "Linienschiffe",      "Gepanzerte Schiffe",
                                      "Kaperschiffe",       "Stark gepanzerte Schiffe",
                                      "Panzerkreuzer",      "Schlachtkreuzer",
                                      "Schlachtschiffe"};
    return Tabellenwert(t, Nr(s));
}

constexpr std::string_view Arbeitergruppenname(Arbeitergruppe g) {
    constexpr std::string_view t[] = {"Bergmänner (Kohle)",
                                      "Bergmänner (Eisen)",
                                      "Bergmänner (Gold)",
                                      "Landwirte (Getreideanbau)",
                                      "Landwirte (Baumwollanbau)",
                                      "Landwirte (Obstanbau)",
                                      "Viehzüchter (Wollproduktion)",
                                      "Viehzüchter (Fleischproduktion)",
                                      "Angler",
                                      "Förster",
                                      "Pferdezüchter",
                                      "Ölarbeiter"};
    return Tabellenwert(t, Nr(g));
}

// The line that announces a transport order, before its amount: the window's moves and the turn end's
// cuts say it alike. Cotton has no e.
constexpr std::string_view Transportmeldung(Transportgut g) {
    constexpr std::string_view t[] = {
        "Baumwoll-Transport:", "Wolle-Transport:", "Holz-Transport:",   "Kohle-Transport:",
        "Eisen-Transport:",    "Gold-Transport:",  "Obst-Transport:",   "Getreide-Transport:",
        "Fleisch-Transport:",  "Fisch-Transport:", "Pferde-Transport:", "Öl-Transport:"};
    return Tabellenwert(t, Nr(g));
}

// The words of a building's capacity in the overflow records.
constexpr std::string_view Kapazitätsbezeichnung(Fabrik f) {
    constexpr std::string_view t[] = {"Kapazität des Sägewerkes",        "Kapazität der Textilfabrik",
                                      "Kapazität des Stahlwerkes",       "Kapazität der Möbelfabrik",
                                      "Kapazität der Bekleidungsfabrik", "Kapazität des Metallwerkes",
                                      "Kapazität der Ölraffinerie",      "Kapazität des Rangierbahnhofes"};
    return Tabellenwert(t, Nr(f));
}

// The enemy's colour word in messages and help topics: "Der Feind (schwarz) ist ausgeschieden!"
constexpr std::string_view Feindfarbe(Feind e) {
    constexpr std::string_view t[] = {"schwarz", "violett", "rot", "orange", "braun"};
    return Tabellenwert(t, Nr(e) - 1);
}

// The same word capitalised, as the attack buttons show it.
constexpr std::string_view FeindfarbeGroß(Feind e) {
    constexpr std::string_view t[] = {"Schwarz", "Violett", "Rot", "Orange", "Braun"};
    return Tabellenwert(t, Nr(e) - 1);
}
