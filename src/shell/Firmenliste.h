#pragma once
// The company list firmen.lst: line 1 the number N of names, then one name per line. The five share
// companies of a game get five different names drawn from it each time the main menu opens.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Spielzustand;
namespace plattform {
class Zufall;
}

// The names that can be drawn: the first N lines after line 1, or fewer when the file ends before.
struct Firmenliste {
    std::vector<std::string> Namen;
};

// The list, or why it cannot be used: a first line that is no positive number, or fewer than five
// different names, with which the draw would never end.
struct Firmenprüfung {
    std::optional<Firmenliste> Liste;
    std::string Fehler;
};
Firmenprüfung FirmenlistePrüfen(const std::vector<std::string>& zeilen);
// firmen.lst of the program folder.
Firmenprüfung FirmenlisteLesen();

std::string FirmenlisteFehlerText(const std::filesystem::path& datei, const std::string& grund);
inline constexpr const char* FirmenlisteFehlerTitel = "Datei fehlerhaft!";

// Firmennamen 1 to 5, each drawn as Int(Rnd × N) + 1 and drawn again while it equals an earlier one.
void FirmennamenZiehen(Spielzustand& s, const Firmenliste& liste, plattform::Zufall& zufall);
