#pragma once
// The score of a won game: ten categories, their count-up on the score sheet, its print-out, and the
// clear line that goes into the high-score list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Spielzustand;

inline constexpr int Kategorien = 10;

// Points of the categories 1 to 10 (index 0 unused), in the order they are counted.
using Kategoriepunkte = std::array<int32_t, Kategorien + 1>;
Kategoriepunkte PunkteBerechnen(const Spielzustand& s);
int64_t Gesamtpunkte(const Kategoriepunkte& p);

// What a category says: the info text for a click on its picture and its print label.
struct Kategorie {
    int Bild; // container picture
    const char* Info;
    const char* Drucktext;
};
const Kategorie& KategorieVon(int k); // k = 1..10

// The count-up: one step per timer tick, each category counting 1, 2, ... up to its points.
class Hochzählung {
public:
    explicit Hochzählung(const Kategoriepunkte& punkte) : punkte_(punkte) {}

    // What a tick shows: the category's label and the number it shows.
    struct Anzeige {
        int Kategorie;
        int32_t Wert;
    };
    // One tick; nothing once every category is done.
    std::optional<Anzeige> Schritt();
    bool Fertig() const { return AktuelleKategorie > Kategorien; }
    // Back to the start (the sheet's closing does it).
    void Zurücksetzen();

    int16_t AktuelleKategorie = 1;
    int32_t Zählerstand = 0;

private:
    Kategoriepunkte punkte_;
};

// The print-out of the sheet, line by line; datum in the system's short date format.
std::vector<std::string> PunktewertungDrucktext(const Kategoriepunkte& p, const std::string& datum);

// The clear line of the high-score list: the total right-aligned in six characters (a longer total
// in full), ": ", the name and " (Bonus)" when the game had the bonus.
std::string Punktezeile(int64_t summe, const std::string& name, bool bonus);
// "Sie haben 1234 Punkte erreicht!"
std::string PunktemeldungText(int64_t summe);
