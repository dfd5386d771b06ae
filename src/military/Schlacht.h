#pragma once
// What land and naval battles share: the pair check, the battle history count, the tie draw and the
// winner's loss draw, and the words of the result windows.

#include "state/Spielzustand.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {
class Zufall;
}
class Meldungen;

// What a set-up came to: a battle fought, a refusal told by a help topic, or neither (a pair that
// cannot fight).
template <class Ergebnis> struct Schlachtbericht {
    std::optional<Ergebnis> Gefochten;
    std::optional<std::string> Hilfethema;
};

// Two different parties 0..5, each enemy among them still in the game. A kept battle slot can name
// an enemy against itself or one that has left the game; such a battle is not fought.
bool PaarKannKämpfen(const Spielzustand& s, int erste, int zweite);

// Counts a battle in element 1 of the player's record and of the enemy party's record (the attacker
// when both are enemies).
void SchlachtZählen(Reihe<Rundenzähler, 0, 5>& verlauf, int erste, int zweite);

// Equal strengths: 1 or 2 with even odds; 2 lets the attacker win.
bool AngreiferGewinntGleichstand(plattform::Zufall& zufall);

// The winner's losses: a type drawn at random loses the budget's worth of units (replacing what an
// earlier draw of it set), capped at what the winner brought; the first type worth more than the
// budget left ends the draw, with a loss of 0.
std::vector<int64_t> Siegerverluste(int64_t budget, const std::vector<int64_t>& gebracht,
                                    const std::vector<int64_t>& kampfkraft, plattform::Zufall& zufall);

// lblGV of both result windows: "gewonnen!" when the attacker won, else "verloren!".
std::string Ausgangstext(bool angreiferGewonnen);

// Queues a loss line: "Eigene: <word>-Verlust: n" for the player, "Feind (<colour>): <word>-Verlust: n"
// for an enemy.
void VerlustzeileMelden(Meldungen& ListLauf, int partei, std::string_view wort, int64_t anzahl);

// All units or ships of a side.
template <class Seite> int64_t Summe(const Seite& seite) {
    int64_t summe = 0;
    for (int32_t n : seite) summe += n;
    return summe;
}

// The help topic of a battle refused for want of forces: "Keine eigenen <Wort> mehr" or
// "Keine feindlichen (<colour>) <Wort> mehr".
std::string Verweigerung(int partei, std::string_view wort);

// The set-up both battles share: the two sides are lined up; a side with nothing to fight is repaired
// and lined up again, and the third empty line-up refuses the battle with that side's topic. A fought
// battle counts in the history.
template <class Ergebnis, class Aufstellen, class Auffüllen, class Kämpfen>
Schlachtbericht<Ergebnis> SchlachtVorbereiten(const Spielzustand& s, Reihe<Rundenzähler, 0, 5>& verlauf,
                                              int erste, int zweite, std::string_view wort,
                                              Aufstellen aufstellen, Auffüllen auffüllen, Kämpfen kämpfen) {
    if (!PaarKannKämpfen(s, erste, zweite)) return {};
    for (int versuch = 1;; ++versuch) {
        const auto angreifer = aufstellen(erste);
        const auto verteidiger = aufstellen(zweite);
        const int leer = Summe(angreifer) == 0 ? erste : Summe(verteidiger) == 0 ? zweite : -1;
        if (leer < 0) {
            SchlachtZählen(verlauf, erste, zweite);
            return {kämpfen(angreifer, verteidiger), std::nullopt};
        }
        if (versuch == 3) return {std::nullopt, Verweigerung(leer, wort)};
        auffüllen(leer);
    }
}

// "schwarz" .. "braun" for the parties 1..5.
std::string Farbwort(int feind);
