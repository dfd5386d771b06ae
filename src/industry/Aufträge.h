#pragma once
// The ten orders of the order-window template: Bauholz and Papier of the sawmill, Stoff, Stahl,
// Möbel, Bekleidung, Eisenwaren and Waffen of the metal works, the rail yard's wagons and the
// recruits of the capitol. For each: its order line, what one unit takes, the bound of its slider,
// and the limits its step-down tests in order, each with the marker line it shows. One run of an
// order handler steps the requested value down, queues the order line, stores the order and books
// the difference to what the slider had booked.

#include "state/Aufzählungen.h"

#include <array>
#include <cstdint>
#include <optional>

struct Spielzustand;
class Meldungen;

enum class Auftragsart {
    Bauholz,
    Papier,
    Stoff,
    Stahl,
    Möbel,
    Bekleidung,
    Eisenwaren,
    Waffen,
    Waggons,
    Anwerbung, // ungelernte Arbeiter at the capitol
};

// An input per unit of the order and the marker line under its pictures (1 = Line1).
struct Zutat {
    Ware ware;
    int32_t je;
    int linie;
};

struct Auftragsregel {
    const char* Zeile;                    // the order line: this, one blank and the new amount
    std::optional<Fabrikprodukt> Produkt; // the order is Fabrikproduktion of it; none: the recruits
    int32_t Arbeit = 0;                   // labour units per unit; 0 for none
    int LinieArbeit = 0;                  // the labour's marker line
    std::array<Zutat, 3> Zutaten{};       // in recipe order
    int Zutatenzahl = 0;
    // The first input is textile fibre: Baumwolle and Wolle count as one stock, booked by the mill's
    // choice of fibre.
    bool Faser = false;
    std::optional<Fabrik> Kapazität = std::nullopt; // the slider's Max; none: the capitol's fixed 2
    std::optional<Auftragsart> Nachbar =
        std::nullopt;       // the other slider of a window whose two orders share it
    int LinieKapazität = 0; // the shared capacity's marker line
};

const Auftragsregel& RegelVon(Auftragsart a);

// The order in the game state: Fabrikproduktion of the product, or the recruits of this turn.
int32_t& Auftragsmenge(Spielzustand& s, Auftragsart a);
int32_t Auftragsmenge(const Spielzustand& s, Auftragsart a);

// The slider's Max: the capacity (never below 0), or 2 at the capitol.
int32_t Reglerhöchstwert(const Spielzustand& s, Auftragsart a);

// Marker lines as bits: bit n set = Line n shows.
constexpr uint32_t Linie(int n) {
    return 1u << n;
}

struct Auftragslauf {
    int32_t wert = 0;      // the new order, the slider's value and its booked amount
    uint32_t linien = 0;   // the marker lines this step-down shows
    bool geändert = false; // an order line was queued
};

// One run of the order handler. wunsch is the slider's value (held to 0..Max), gebucht what the
// slider has booked, nachbarwert the other slider's value where two orders share the capacity.
// The step-down stops at 0: an order that labour or stock can no longer carry gives back what it
// had booked.
Auftragslauf AuftragBuchen(Spielzustand& s, Meldungen& ListLauf, Auftragsart a, int64_t wunsch,
                           int64_t gebucht, int64_t nachbarwert = 0);
