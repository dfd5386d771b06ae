#pragma once
// The bank's credit tab: the value of money and goods, the credit line, bonds taken and repaid in
// five slots chosen by a turn's last digit. Each button first asks a check on the state as it is
// now, which either refuses with its help topic or lets the booking go ahead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Spielzustand;
class Meldungen;

// The slot of a turn number by its last digit: 1 and 6 → 1, ..., 5 and 0 → 5. A bond taken in turn R
// goes to the slot of R − 1, one repaid in turn R comes from the slot of R, and the turn end of R
// charges interest on the slot of R + 1.
int Anleiheplatz(int64_t runde);

struct Bankzahlen {
    int64_t Bestand = 0;       // money plus every market good at its price (stock and standing orders)
    int64_t Anleihen = 0;      // txtWdmaA: the five slots together
    int64_t Kreditrahmen = 0;  // txtK: Bestand − Anleihen
    int64_t Zurückzahlbar = 0; // txtIdRz: the slot of the current turn
};
Bankzahlen BankzahlenBerechnen(const Spielzustand& s);

// An amount field's text as the whole number it begins with (a half to the even one); no number is 0.
int64_t Betrag(std::string_view text);

// What a button's check decided: the help topic of a refusal (none: book it) and what the amount
// field shows afterwards.
struct Bankentscheid {
    std::optional<std::string> Hilfethema;
    std::string Feld;
    bool Buchen = false;
};

Bankentscheid AnleiheAufnehmenPrüfen(const Spielzustand& s, int64_t betrag);
Bankentscheid AnleiheZurückzahlenPrüfen(const Spielzustand& s, int64_t betrag);
// The bookings after a check that let them go ahead.
void AnleiheAufnehmen(Spielzustand& s, Meldungen& ListLauf, int64_t betrag);
void AnleiheZurückzahlen(Spielzustand& s, Meldungen& ListLauf, int64_t betrag);
