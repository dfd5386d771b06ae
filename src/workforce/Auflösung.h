#pragma once
// Disbanding workers, raw-material workers, land units and ships. The window that opens the
// disbanding dialog names what to disband by a code (Auflösungskennung): a letter and a number.
// Nothing is given back, and disbanded workers take their labour units of this turn with them.

#include "state/Auflösungskennung.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct Spielzustand;
class Meldungen;

struct Auflösungszeile {
    std::string_view Kennung;
    Auflösungsart Art;
    int Index;             // the number after the letter, as the count's index (I: the kind, from 0)
    std::string_view Text; // the line before the count: "Plänkler - Auflösung: 3"
};

// The row of a code, matched whole ("G01" and "g0" are no codes); nothing for any other text.
std::optional<Auflösungszeile> AuflösungszeileVon(std::string_view kennung);

// How many the dialog may disband: the row's count now, 0 for no row or a count below 0.
int32_t AuflösbareAnzahl(const Spielzustand& s, std::string_view kennung);

enum class Auflösung {
    Nichts,               // n = 0 (or no row): the dialog closes, nothing has changed
    ZuWenigArbeitskräfte, // the labour pool cannot give the workers' units: nothing has changed
    Aufgelöst,
};

// The row's own changes: the line queued, n taken from the count, then its assignment, transport
// limits and transport, or its labour units. Must be followed by NachAuflösung when disbanded.
Auflösung Auflösen(Spielzustand& s, Meldungen& ListLauf, std::string_view kennung, int64_t n);

// After every disbanding: assignments below 0 back to 0 (disbanded units are taken from those keeping
// order or escorting first), the cargo room and the food need worked out as the turn end does.
void NachAuflösung(Spielzustand& s);
