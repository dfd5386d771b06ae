#pragma once
// The bank's share tab: the chart of each company's last 25 prices, the turn axis, the fee, the
// look-up of one turn's price and the print-out of all of them.

#include "state/Aufzählungen.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Spielzustand;

inline constexpr int KursflächeBreite = 5760, KursflächeHöhe = 6000; // twips
inline constexpr int Aktiengebühr = 5;                               // percent

// A point of the chart in twips from the drawing area's top-left corner.
struct Kurspunkt {
    int x, y;
    bool operator==(const Kurspunkt&) const = default;
};
// Turn 1: the one price as a point at x = 50; later the line through the window's prices up to the
// first empty slot.
std::vector<Kurspunkt> Kurspunkte(const Spielzustand& s, Firma f);

// The first turn on the axis: the 25 labels read it and the 24 turns after it.
int64_t ErsteAchsenrunde(int32_t runde);

// The last price in the company's window.
int16_t AktuellerKurs(const Spielzustand& s, Firma f);
// The fee per share, with a decimal comma when it has a fraction: 150 → "7,5", 240 → "12".
std::string Gebührentext(int64_t kurs);

// The turn field held within 1..runde: its new text and the turn whose price is shown.
struct Kursrunde {
    std::string Feld;
    int64_t Runde;
};
Kursrunde KursrundeLesen(std::string_view feld, int32_t runde);

// Line n of "kurse<k>.lst"; empty when the file is missing or shorter.
std::string KursNachschlagen(Firma f, int64_t n);

// The print-out: header, company, one line per turn of the price history.
std::vector<std::string> Kursdruckzeilen(const Spielzustand& s, Firma f);
