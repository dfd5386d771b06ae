#pragma once
// The trade book: one record per finished turn of what the market bought and sold, the upkeep, the
// interest and the other money change; its 92 lines in "handel.lst"; reading, deleting and the
// browse search over the file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Spielzustand;

// Row r: Fertigware r for r = 0..9, Rohware r − 10 for r = 10..20.
inline constexpr int Handelsbuchreihen = 21;

struct Handelsbuchzeile {
    int32_t Kaufpreis = 0, Kaufmenge = 0, Verkaufpreis = 0, Verkaufmenge = 0;
    bool operator==(const Handelsbuchzeile&) const = default;
};

struct Handelsbucheintrag {
    int32_t Runde = 0;
    std::array<Handelsbuchzeile, Handelsbuchreihen> Zeilen{};
    int32_t UnterhaltMilitär = 0, UnterhaltSchiffe = 0;
    std::string Zinstext = "0";
    int32_t Sonstiges = 0;

    bool operator==(const Handelsbucheintrag&) const = default;
};

// The figures worked out from a record whenever it is shown; exact, never stored.
int64_t Kosten(const Handelsbuchzeile& z); // −(price × amount bought)
int64_t Gewinn(const Handelsbuchzeile& z); // price × amount sold
struct Handelsbuchsummen {
    int64_t Gekauft = 0, Verkauft = 0;
    int64_t Handel = 0;     // "Handel:", the trade balance
    int64_t Zinsbetrag = 0; // the number in front of " (" in the interest text
    int64_t Gesamt = 0;     // "Gesamt:"
};
Handelsbuchsummen Summen(const Handelsbucheintrag& e);

// "0" without interest, else the charge and its rate: "-150 (7%)".
std::string Zinstext(int32_t zinsen, int16_t zinssatz);

// The statement of the turn that is ending, from the market's orders and prices and what the turn
// end has worked out; its trade balance goes to Handelssaldo.
Handelsbucheintrag Abschlusseintrag(Spielzustand& s);

// The record's 92 lines, the last one empty.
std::vector<std::string> Handelsbuchzeilen(const Handelsbucheintrag& e);

// The first record whose first line is "R:" followed by the text exactly ("05" is not turn 5). A
// record cut short or out of shape counts as not found.
std::optional<Handelsbucheintrag> EintragLesen(const std::vector<std::string>& datei, std::string_view runde);

// The file without the records of that turn text: from its "R:" line up to the next empty line.
std::vector<std::string> RundeEntfernen(const std::vector<std::string>& datei, std::string_view runde);

// The browse search: from `beginn`, one turn at a time in `richtung` (−1 or +1) through the turns
// 1..runde − 1, wrapping round once, the first turn that has a readable record. The file is read
// once; nothing when no turn has one.
std::optional<int32_t> NächsteRunde(const std::vector<std::string>& datei, int64_t beginn, int richtung,
                                    int32_t runde);

// Appends the record to "handel.lst" through the line writer.
void EintragAnhängen(const Handelsbucheintrag& e);
// Rewrites "handel.lst" through "handel.tmp" without the records of that turn text.
void EintragLöschen(std::string_view runde);
// The lines of "handel.lst"; none when it cannot be read.
std::vector<std::string> HandelsbuchLesen();
