#pragma once
// The field-kind class: the overview colour and the name of a field value's kind, whoever owns
// the field and whatever rails lie on it.

#include <cstdint>
#include <optional>
#include <string>

struct Spielzustand;

class Uebersicht {
public:
    // Reads the colours of this state at each call, so an edited colour shows in the next drawing.
    explicit Uebersicht(const Spielzustand& zustand);

    // The kind's overview colour (0x00BBGGRR), or nothing when the number is no field value;
    // a caller painting with nothing paints 0, black.
    std::optional<int32_t> Farbe(int32_t Feld) const;
    // The kind's name, or "" when the number is no field value.
    std::string Beschreibung(int32_t Feld) const;

private:
    const Spielzustand& zustand_;
};

// The program-wide instance on the game state, made on first use.
Uebersicht& uebersicht();
