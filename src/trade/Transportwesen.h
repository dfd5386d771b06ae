#pragma once
// The transport window's arithmetic: what each raw material may bring this turn (the rails against
// the workers' yield), the railed fields no worker uses yet, the two wagon warnings, and a slider
// move within the wagon stock.

#include "state/Aufzählungen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Spielzustand;
class Meldungen;

// What the info line shows before a move: the regular text, the food line or the gold line.
enum class Transportinfo { Regulär, Nahrung, Gold };

struct Transportzeile {
    Transportgut Gut;
    const char* Name;     // the controls Slider<Name>, lbl<Name>, lbl<Name>Max, lbl<Name>N
    int Bildnummer;       // Picture<n>
    int Bild;             // container picture
    const char* Bildwort; // what a click on the picture writes into the info line
    int Left, Top;        // column edge and label top, twips
    Transportinfo Info;
    Nahrungsart Nahrung; // for the food rows
};

// The eleven rows in the order the start-up takes them.
extern const std::array<Transportzeile, 11> Transportzeilen;
const Transportzeile& TransportzeileVon(Transportgut g);

// The figures the start-up works out once: per row in the order of Transportzeilen.
struct Transportübersicht {
    std::array<int64_t, 11> Maximum{};
    std::array<int64_t, 11> FreieGleisfelder{};
    std::array<int64_t, 11> Reglerwert{}; // the standing transport, held within 0..Maximum
    int64_t UnterholzAnteil = 0, WaldAnteil = 0;
    int64_t Waggons = 0;
    int64_t Verwendet = 0; // lblTransport: the sum of the slider values
    int64_t MaximaSumme = 0;
    int64_t Mehrbedarf = 0;      // lblTransportkapazitätP: the maxima beyond the wagons, or 0
    int64_t Wagenfehlbedarf = 0; // lblTransportkapazitätN when above 0
};
Transportübersicht TransportBerechnen(const Spielzustand& s);

// A move of the good's slider to `wunsch` while the other ten stand at `andere` together.
struct Transportbewegung {
    int64_t Wert = 0;      // the slider's value and the new standing transport
    std::string Infozeile; // the info line, from the figures before the move
    int64_t Verwendet = 0; // lblTransport
};
Transportbewegung TransportBewegen(Spielzustand& s, Meldungen& ListLauf, Transportgut g, int64_t wunsch,
                                   int64_t andere);

// The info line of a slider: "Transport: 3; auf Lager: 20", the food line, or "Transport: 0" for gold.
std::string Transportinfozeile(const Spielzustand& s, Transportgut g);
