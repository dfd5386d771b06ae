#pragma once
// Reading a save file: the bytes become a checked saved game or a refusal with line and reason.
// Nothing of the running game is touched; the caller puts the result in place.

#include "savegame/Spielstandinhalt.h"

#include <optional>
#include <string_view>

class Code;

struct Spielstandlesung {
    std::optional<Spielstandinhalt> Stand;
    Ablehnung Fehler; // when there is no Stand
    explicit operator bool() const { return Stand.has_value(); }
};

// Lines may end with CR LF or LF alone; lines after the last list are ignored. Refused: a file that
// ends early, a line that is no scrambled value or does not unscramble, a number that is not whole
// or does not fit its variable, a map size out of bounds, a map line of the wrong length or with a
// field that is no field value, a share price that is no 16-bit number.
Spielstandlesung SpielstandLesen(std::string_view bytes, const Code& code);
