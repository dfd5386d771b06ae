#pragma once
// The map reader and the other operations on the catalogue karten.lst: listing, the size lookup,
// counting, reading a map into the game state, and the random map of the new-game window. Each
// operation that takes no catalogue reads the file afresh and keeps nothing of it.

#include "shell/Kartenkatalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Spielzustand;
namespace plattform {
class Zufall;
}

// What reading a map leaves for the window that reads: the capital mark and, when the map could
// not be read, the reason (then the map in the state is as before and every enemy mark is 0).
struct Kartenlesung {
    int16_t HauptstadtVorhanden = 0;
    std::string Fehler;
    bool Gelesen() const { return Fehler.empty(); }
};

// Puts a checked map into the state: size, fourth number, fields and the enemy marks.
Kartenmarken KarteÜbernehmen(Spielzustand& s, const Karte& karte);

// KarteEinlesen by name (Kartenname is not changed) and by number from 1 (Kartenname becomes the
// entry's name).
Kartenlesung KarteEinlesen(Spielzustand& s, const Kartenkatalog& katalog, std::string_view name);
Kartenlesung KarteEinlesen(Spielzustand& s, const Kartenkatalog& katalog, int nummer);
Kartenlesung KarteEinlesen(Spielzustand& s, std::string_view name);

struct Kartenliste {
    std::vector<std::string> Standard, Selbstgemacht;
};
// The names of the standard and the self-made maps, in file order.
Kartenliste KartenAuflisten();

// The width and height text of the named map as stored; nothing when no entry has the name.
std::optional<Kartenkatalog::Größentext> KartengrößeSuchen(std::string_view name);

// The random map: draws k = Int(Rnd × n) + 1 over all n entries and reads map k until one has an
// enemy and the capital. Nothing, without a draw, when no entry of the catalogue can be played.
std::optional<Kartenlesung> ZufallskarteEinlesen(Spielzustand& s, const Kartenkatalog& katalog,
                                                 plattform::Zufall& zufall);

inline constexpr const char* KatalogFehlerText =
    "Der Kartenkatalog karten.lst kann nicht gelesen werden. Er wird zum Spielen benötigt und muss sich im "
    "selben Verzeichnis wie Tarvo befinden.";
inline constexpr const char* KeineSpielbareKarteText =
    "Der Kartenkatalog karten.lst enthält keine spielbare Karte. Eine Karte braucht Land mindestens eines "
    "Feindes und Ihre Hauptstadt.";
inline constexpr const char* KartenfehlerTitel = "Karte kann nicht gelesen werden!";
std::string KartenfehlerText(const Kartenlesung& lesung);
