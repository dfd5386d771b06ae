#pragma once
// The line scrambler of the save files, the high-score list and the overflow records: a line of
// text becomes a line of decimal digits and back, keyed by a code number and salted afresh for
// every line, so that any text fits one line of a text file.

#include "platform/Zufall.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's code number. Every save, high-score line and overflow record ever written depends on
// it and on the constants of Code below: they must never change.
inline constexpr int16_t Codierungszahl = 4711;

class Code {
public:
    // Fixed for good, like Codierungszahl.
    static constexpr int16_t Zeichenversatz = 30;
    static constexpr int16_t Umbruchgrenze = 500;
    static constexpr int16_t Teiler = 1000;
    static constexpr int16_t Salzspanne = 400;

    static constexpr int16_t HöchsteZahl = 8991;
    static constexpr int32_t HöchsteLänge = 32766; // characters (bytes) of one text

    // Salts come from a clock-seeded generator of the scrambler's own, never from the game's
    // random source, so that a save does not disturb the draws of a turn.
    Code();
    // Salts from the given source (tests pin the salt with it).
    explicit Code(plattform::Zufall& salzquelle);
    Code(const Code&) = delete;
    Code& operator=(const Code&) = delete;

    // The digit line, "" for an empty text, or a message text for a bad code number or a text
    // longer than HöchsteLänge.
    std::string Codieren(std::string_view Zeichen, int16_t Zahl);
    // The text, "" for an empty line, or a message text for a bad code number or a line that
    // does not decode. Never throws.
    std::string Decodieren(std::string_view Zeichen, int16_t Zahl) const;
    // The same for a reader that must tell a failure from a text: nothing for a bad code number or
    // a line that does not decode.
    std::optional<std::string> Entschlüsseln(std::string_view Zeichen, int16_t Zahl) const;
    std::string Version() const { return "1.3"; }

private:
    plattform::Uhrzufall eigene_;
    plattform::Zufall& salzquelle_;
};

// The program-wide scrambler.
Code& code();
