#pragma once
// The six technologies: each offered from its turn on, bought once, paid at once and in effect at
// once. Prices and first turns are data here, not read back from the window's captions.

#include "state/Aufzählungen.h"

#include <cstdint>

struct Spielzustand;
class Meldungen;

struct Technologieangebot {
    Technologie Art;
    const char* Name;      // as the window shows it
    const char* Meldename; // as the purchase line spells it
    int32_t Preis;
    int32_t AbRunde;
    const char* Beschreibung;
};

// In window order. "Sämachine" on the window, "Sähmaschine" in the line: both as the game has them.
inline constexpr Technologieangebot Technologieangebote[] = {
    {Technologie::Sähmaschine, "Sämachine", "Sähmaschine", 10000, 5,
     "Verbessert den Ertrag von Feldern und Obstplantagen (Stufe 1)."},
    {Technologie::BaumwollEntkörner, "Baumwoll-Entkörner", "Baumwoll-Entkörner", 15000, 12,
     "Verbessert die Baumwollausbeute durch Landwirte (Stufe 1)."},
    {Technologie::Klipper, "Klipper", "Klipper", 20000, 22,
     "Ermöglicht den Bau dieser sehr schnellen und effektiven Schiffe."},
    {Technologie::Futtergräser, "Futtergräser", "Futtergräser", 20000, 24,
     "Viehzüchter können Wolle und Viehproduktion verbessern (Stufe 1)."},
    {Technologie::GusseiserneBrücke, "Gusseiserne Brücke", "Gusseiserne Brücke", 30000, 28,
     "Erlaubt bessere Forstwirtschaft (Stufe 1)."},
    {Technologie::Kantholzstempel, "Kantholzstempel", "Kantholzstempel", 40000, 32,
     "Verbessert die Abbaueffiziens von Kohle-, Eisen- und Goldbergwerken  (Stufe 1 +2)."},
};

const Technologieangebot& AngebotVon(Technologie t);

enum class Kauf {
    Gekauft,
    ZuWenigGeld,    // the price is above the money: "Nicht genügend Geld (Technologien)"
    NichtAngeboten, // bought already or its turn has not come: nothing happens
};

// What a press of the technology's button does now. A price equal to the money is accepted.
Kauf TechnologieKaufenPrüfen(const Spielzustand& s, Technologie t);

// The purchase when the check allows it: the line 'Technologie "<name>" erworben', the effect, the
// price taken, the turn noted in Kaufrunde. Otherwise nothing changes.
Kauf TechnologieKaufen(Spielzustand& s, Meldungen& ListLauf, Technologie t);

// The effect alone: the levels it sets with their fields' transport limits, or KlipperErlaubt.
// A limit is scaled from the old level to the new one, which is level × workers whenever the turn
// end set it, and leaves an uprising's 0 for the coming turn in place.
void TechnologieAnwenden(Spielzustand& s, Technologie t);
