#pragma once
// The map catalogue karten.lst: entries of five lines each, a header ("##" standard map, "#*"
// self-made map, then the name), the width, the height, a fourth number and the field line of
// width * height values of five characters each, row 1 first.
//
// The reader is strict: the file is delivered with the game but may have been edited, so every entry
// is checked before use. An entry that fails the check is "not readable" and carries the reason; it
// is never half used.

#include "state/Kartenraster.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Kartenart { Standard, Selbstgemacht, Sonstige };

// One entry as it stands in the file, unchecked.
struct Katalogeintrag {
    Kartenart Art = Kartenart::Sonstige;
    std::string Name;    // from the third character of the header, untrimmed
    int Zeile = 0;       // line number of the header, from 1
    int Folgezeilen = 0; // how many of the four lines after the header the entry has (0..4)
    std::string BreiteText, HöheText, ZusatzText, Felder;
};

// A checked map. Felder holds the rows one after another, as in the file.
struct Karte {
    std::string Name;
    Kartenart Art = Kartenart::Standard;
    int32_t Breite = 0, Höhe = 0;
    int32_t Zusatzwert = 0;
    std::vector<int32_t> Felder;

    // x = 1..Breite, y = 1..Höhe.
    int32_t Feld(int x, int y) const {
        return Felder[static_cast<size_t>(y - 1) * Breite + static_cast<size_t>(x - 1)];
    }
};

// What the map holds for the two new-game windows: which enemies own land, and the own capital.
struct Kartenmarken {
    std::array<bool, 6> Feind{}; // index 1..5
    bool Hauptstadt = false;
    bool Spielbar() const; // at least one enemy and the capital
};
Kartenmarken MarkenVon(const Karte& karte);

// The result of checking an entry: the map, or the reason why it cannot be read.
struct Kartenprüfung {
    std::optional<Karte> Gelesen;
    std::string Fehler;
    explicit operator bool() const { return Gelesen.has_value(); }
};
Kartenprüfung KartePrüfen(const Katalogeintrag& eintrag);

class Kartenkatalog {
public:
    // Every line that begins with "#", in file order.
    const std::vector<Katalogeintrag>& Einträge() const { return einträge_; }

    // The number of header lines of any kind (the random map draws from 1 to this).
    int KartenZählen() const { return static_cast<int>(einträge_.size()); }

    // The first header whose name equals the given one exactly; other lines are never compared.
    const Katalogeintrag* NachName(std::string_view name) const;
    // The n-th header, from 1.
    const Katalogeintrag* NachNummer(int n) const;

    // Width and height text as stored (" 30" stays " 30"), of the entry NachName finds.
    struct Größentext {
        std::string Breite, Höhe;
    };
    std::optional<Größentext> Größe(std::string_view name) const;

    // Found and checked in one step; a name or number that is not there is reported like a bad entry.
    Kartenprüfung KarteNachName(std::string_view name) const;
    Kartenprüfung KarteNachNummer(int n) const;

    static Kartenkatalog AusText(std::string_view text);

private:
    std::vector<Katalogeintrag> einträge_;
};

inline constexpr std::string_view Katalogdateiname = "karten.lst";

// Reads the catalogue; nothing when the file cannot be read.
std::optional<Kartenkatalog> KatalogLesen(const std::filesystem::path& datei);
// karten.lst of the program folder.
std::optional<Kartenkatalog> KatalogLesen();

// The entry's text as the catalogue stores it, lines ended by CR LF; the field values are written
// in five characters, a four-digit value padded with "0". Only standard and self-made maps have a
// header to write (std::invalid_argument otherwise).
std::string EintragText(const Karte& karte);
