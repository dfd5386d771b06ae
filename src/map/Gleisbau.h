#pragma once
// Rail building in the map window: the tools, one build order per click, the eight piece setters,
// the rail walk that decides which pieces an order lays, and the undo of the last order.
//
// A piece costs 1000 the moment it is laid; the order checks the money only at its end and takes
// itself back when the money fell below 0. Every refusal is silent.

#include "state/Feldwert.h"
#include "state/Reihe.h"

#include <cstdint>
#include <functional>
#include <optional>

struct Spielzustand;
class Meldungen;

inline constexpr int32_t Gleisstückpreis = 1000;

// The state a field gets when the piece is added to the pieces of this state, or nothing when the
// field cannot take it: a piece already there is refused; a straight piece removes the curves on
// its edge; a curve is refused where a straight piece lies on one of its edges.
std::optional<int> GleiszustandMit(int zustand, Gleisstück stück);

// One undo slot: the field a setter was about to change and its value before.
struct Bauschritt {
    int16_t Kachel = 0; // the view tile that showed the field
    int32_t Vorwert = 0;
    int16_t x = 0, y = 0;
    bool Belegt() const { return x != 0; }
    bool operator==(const Bauschritt&) const = default;
};

// The slot of each piece, 1..8 in the undo's order: the straight pieces, then the curves
// oben-rechts, unten-rechts, oben-links, unten-links.
int Bauslot(Gleisstück stück);
// The piece of slot 1..8.
Gleisstück SlotStück(int slot);

class Gleisbau {
public:
    // The tile that shows a field, for the undo record; 0 when none does.
    std::function<int16_t(int32_t x, int32_t y)> KachelVon;

    // picGleis_Click(Index), 0..3: the tools oben, unten, rechts, links (1..4; 0 is none). The tool
    // stays until another is chosen.
    void WerkzeugWählen(int index) { Gleiswerkzeug = static_cast<int16_t>(index + 1); }
    int16_t Werkzeug() const { return Gleiswerkzeug; }

    // One build order on the clicked field: starts the order (cost 0, slots emptied), lays what
    // the walk of the current tool allows, and takes the whole order back when the money fell
    // below 0. True in that case: the player is to be told "Nicht genügend Geld (Gleise)".
    bool Bauauftrag(Spielzustand& s, Meldungen& ListLauf, int32_t x, int32_t y);

    // cmdRückgängig_Click: every recorded field gets its value back, each that the order changed
    // is paid back, each record is announced; then the slots are emptied and the cost is 0.
    void Rückgängig(Spielzustand& s, Meldungen& ListLauf);
    // BauauftragLeeren: the last order can no longer be taken back.
    void Leeren();

    int32_t Kosten() const { return kosten_; }              // lblKdlB
    bool RückgängigMöglich() const { return freigegeben_; } // cmdRückgängig enabled
    const Bauschritt& Slot(int slot) const { return slots_[slot]; }
    int16_t Tiefe() const { return Legetiefe; }
    int16_t Schritte() const { return Schrittzähler; }

private:
    struct Auftrag {
        Spielzustand& s;
        Meldungen& ListLauf;
    };
    void GleisLegen(Auftrag& a);
    void Gehen(Auftrag& a, int richtung);
    void Setzen(Auftrag& a, Gleisstück stück, int32_t x, int32_t y);

    int16_t Gleiswerkzeug = 0;
    int16_t Auftragswerkzeug = 0;
    int16_t BauX = 0, BauY = 0;
    int16_t Legetiefe = 0;
    int16_t Schrittzähler = 0;
    Reihe<Bauschritt, 1, 8> slots_;
    int32_t kosten_ = 0;
    bool freigegeben_ = false;
};
