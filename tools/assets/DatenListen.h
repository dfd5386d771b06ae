#pragma once
// The small lists of the program folder besides the map catalogue.

#include <stdexcept>
#include <string>
#include <string_view>

struct Listenfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// firmen.lst from data/firmen.txt (one name a line; empty lines and lines beginning with ";"
// are left out): the count, then the names, lines ended by CR LF. The menu draws five different
// names from it, so the source must hold at least ten different ones.
std::string FirmenlisteBauen(std::string_view quelle, const std::string& datei);

inline constexpr int FirmenMindestens = 10;
