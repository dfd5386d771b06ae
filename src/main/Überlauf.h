#pragma once
// The overflow guard: once per turn end money and turn counter are pulled back from 2000000000 by
// 1000000000, and 186 counters from 30000 by 15000. Each pull is recorded, under a name asked on the
// spot, in "sonderer.lst" (kept for good) and "überlauf.lst" (travels with the saved game).

#include <cstdint>
#include <string>
#include <vector>

struct Spielzustand;
struct Laufzeit;
class Fensterdienste;

// ÜberlaufPrüfen: money, the turn counter (whose pull also renumbers the trade book and shortens the
// share-price histories), the 118 counters of the player, then the 68 of each enemy 1 to 5.
void ÜberlaufPrüfen(Spielzustand& s, Laufzeit& l, Fensterdienste& fenster);

// A guarded counter and the label of its records.
struct Überlaufzähler {
    std::string Bezeichnung;
    int32_t* Wert;
};
// The player's and the game's counters, in the order they are tested.
std::vector<Überlaufzähler> Spielerzähler(Spielzustand& s);
// Enemy e's counters ("Feindliche (3) Plänkler", ..., "Feindlicher (3) Schiffsschlachten verloren").
std::vector<Überlaufzähler> Feindzähler(Spielzustand& s, int e);

// The name entered at the last prompt; empty until the first overflow.
const std::string& Spielername();
