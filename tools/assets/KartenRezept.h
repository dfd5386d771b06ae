#pragma once
// A map recipe from data/karten/: a few "Schlüssel: Wert" lines, and for a hand-drawn map the two
// character grids "Gelände:" and "Besitz:". Maps without grids are made by the generator from the
// seed and the terrain values.

#include "KartenEntwurf.h"
#include "shell/Kartenkatalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Kartenform { Kontinent, Inseln, Küste, Binnenland, Fluss };
enum class Kartenklima { Gemäßigt, Nordisch, Trocken, Feucht };

struct Kartenrezept {
    std::string Datei; // for messages
    std::string Name;
    Kartenart Art = Kartenart::Standard;
    int Breite = 0, Höhe = 0;
    int32_t Zusatzwert = 0;

    // Generated maps.
    std::vector<int> Feinde; // enemy numbers 1..5
    uint64_t Saat = 1;
    int Wasser = 30; // share of water in percent
    int Relief = 50; // 0 flat .. 100 many hills and mountains
    Kartenform Form = Kartenform::Kontinent;
    Kartenklima Klima = Kartenklima::Gemäßigt;
    std::optional<Feldpunkt> Hauptstadt; // counted from 0 here, from 1 in the recipe

    // Hand-drawn maps: one character per field, Höhe lines of Breite characters.
    std::vector<std::string> Gelände, Besitz;
    bool Gezeichnet() const { return !Gelände.empty(); }
};

struct Rezeptergebnis {
    std::optional<Kartenrezept> Rezept;
    std::string Fehler;
};
Rezeptergebnis RezeptLesen(std::string_view text, const std::string& datei);

// The kind of a terrain character of a drawn map; 0 for an unknown character. "H" is a harbour,
// which is drawn as water and becomes "Hafen" on the coast it turns out to be.
int ArtVonZeichen(char c);
inline constexpr char Hafenzeichen = 'H';
