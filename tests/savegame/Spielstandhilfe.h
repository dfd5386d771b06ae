#pragma once
// Save files as the save-game tests build and take apart.

#include "savegame/Code.h"
#include "savegame/Spielstandinhalt.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

// A new game on a 15 × 10 map of own land with a field of an armed enemy at (1, 1); saved at once
// it has five companies with their first price and the other lists empty.
Spielzustand NeuesGespeichertesSpiel();
Arbeitslisten ErsteListen(const Spielzustand& s);

// The lines of a save file (CR LF), without their line ends.
std::vector<std::string> Dateizeilen(std::string_view text);
// The lines joined again, each ended by CR LF.
std::string Dateitext(const std::vector<std::string>& zeilen);

// The scrambled line of a text, and the text of a scrambled line.
std::string Verschlüsselt(std::string_view text);
std::string Klartext(std::string_view zeile);

// Every value the walk of the save file visits, drawn at random within its width (Spielstandwerte
// with this visitor); texts of any bytes, a map of valid fields.
struct Zufallswerte {
    std::mt19937_64 gen;

    template <class T> T Zahl() {
        return T(std::uniform_int_distribution<int64_t>(std::numeric_limits<T>::min(),
                                                        std::numeric_limits<T>::max())(gen));
    }
    std::string Text();
    void Kopf(std::string& name) { name = Text(); }
    void Wert(int32_t& v) { v = Zahl<int32_t>(); }
    void Wert(int16_t& v) { v = Zahl<int16_t>(); }
    void Wert(Spielstand& v) { v = Spielstand(gen() % 3); }
    void Wert(std::string& v) { v = Text(); }
    bool Zusatzwerte() const { return true; }
    void Klar(int32_t& v) { v = Zahl<int32_t>(); }
    void Karte(Spielzustand& s);
    // Lists of the forms their owners write: trade-book records, messages, 16-bit prices.
    Arbeitslisten Listen();
};
