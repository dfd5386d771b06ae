#pragma once
// Food, deaths and the labour pool of the turn end.

#include <cstdint>
#include <optional>
#include <string>

struct Spielzustand;
class Meldungen;

struct Nahrungsergebnis {
    // The population that ate, counted before the deaths.
    int64_t Bevölkerung = 0;
    // "Ein Arbeiter gestorben" or "Mehrere Arbeiter gestorben".
    std::optional<std::string> Hilfethema;
};

// Everybody but the four food-growing groups eats grain, half a fruit, a quarter of meat and of fish;
// what the foods do not cover, factory food covers; the rest die, Meister first, then Facharbeiter,
// unskilled workers and seven groups of raw-material workers. The labour pool is refilled from the
// survivors.
Nahrungsergebnis NahrungVerteilen(Spielzustand& s, Meldungen& ListLauf);
