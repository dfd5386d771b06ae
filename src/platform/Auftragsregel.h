#pragma once
// The arithmetic behind every order slider of the game, without a window: the step-down over the
// window's limits, which marker lines show, what to book and whether the order changed. The window
// sets its slider from the result (Auftragsregler.h).
//
//   Grenze g[] = {Grenze::Raum(kapazität, andererRegler),                 // capacity, Line3
//                 Grenze::Eingänge({Von(pool, 2)}),                         // labour, Line1
//                 Grenze::Eingänge({Von(holz, 2)})};                        // Holz, Line2
//   Abstufung a = Abstufen({regler.Value(), regler.Tag(), bestellt}, g);
//   Buchen(g, a.buchen);   // takes 2 labour and 2 Holz per unit added, gives back per unit removed
//
// The game's order handlers do not call these two by hand: Bestellen (services/Bestellung.h) runs
// both, stores the order and queues its line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace plattform {

// One input of an order: what is left of it now and what one unit takes. With a counter, Buchen
// books it; without one (a fibre made of two stocks) the caller books it itself.
struct Eingang {
    int32_t* zähler = nullptr;
    int64_t bestand = 0;
    int64_t jeEinheit = 1;
};
inline Eingang Von(int32_t& zähler, int64_t jeEinheit) {
    return {&zähler, zähler, jeEinheit};
}
inline Eingang Bestand(int64_t bestand, int64_t jeEinheit) {
    return {nullptr, bestand, jeEinheit};
}

// One limit of an order, taken in the window's order.
class Grenze {
public:
    static constexpr std::size_t MaxEingänge = 3;

    // A room that the order shares with others: belegt + value must fit into raum (a factory's
    // capacity against its other slider, the wagons, the cargo room, a need). Its lowering marks
    // only its own line.
    static Grenze Raum(int64_t raum, int64_t belegt = 0);
    // Inputs under one marker line: short at a value v when one of them has
    // jeEinheit × booked + bestand < jeEinheit × v (what the order holds counts as available).
    static Grenze Eingänge(std::initializer_list<Eingang> eingänge);
    // Inputs of an order made in pairs (Nahrungsmittel): jeEinheit is what one pair takes, so the
    // value rises by whole pairs, 2 × ⌊bestand / jeEinheit⌋ above the booked amount. Booking an odd
    // number of units takes the odd unit's half, rounded towards 0.
    static Grenze Paarweise(std::initializer_list<Eingang> eingänge);

    bool IstRaum() const { return raum_; }
    int64_t Satz() const { return satz_; } // units that take jeEinheit once
    bool Gebrochen(int64_t wert, int64_t gebucht) const;
    // The largest value that does not break the limit (below 0 when none fits).
    int64_t Höchstwert(int64_t gebucht) const;
    std::span<const Eingang> Eingangsliste() const { return {eingänge_.data(), anzahl_}; }

private:
    bool raum_ = false;
    int64_t platz_ = 0, belegt_ = 0;
    std::array<Eingang, MaxEingänge> eingänge_{};
    std::size_t anzahl_ = 0;
    int64_t satz_ = 1;
};

// How far a step-down may lower the value.
enum class Untergrenze {
    Null,    // down to 0, so an order that a deficit cannot carry gives back what it booked
    Gebucht, // inputs never take it below the booked amount nor below a lower request: a deficit
             // blocks a rise, a move down is kept and refunds. A room still takes back what does not
             // fit, down to 0 (a market order under a shrunk cargo room).
};

struct Auftrag {
    int64_t wunsch;   // the slider's value as the player left it
    int64_t gebucht;  // what the order has already taken (the slider's Tag)
    int64_t bestellt; // the order the state holds
    Untergrenze untergrenze = Untergrenze::Null;
};

struct Abstufung {
    int64_t wert = 0;      // the value after the step-down: the new order
    int64_t buchen = 0;    // wert − gebucht: units to take (> 0) or to give back (< 0)
    bool geändert = false; // the order changes: queue "<text> <wert>" once
    uint32_t markiert = 0; // bit i: the marker line of limit i shows

    bool Markiert(std::size_t i) const { return markiert >> i & 1u; }
};

// The step-down: each limit in turn lowers the value one unit at a time while it is broken, never
// below the floor. A group of inputs that lowers it also marks every later group that is short at
// the requested value; a room marks only itself. Lowering never breaks an earlier limit, so one
// pass meets them all. At most 32 limits.
Abstufung Abstufen(const Auftrag& auftrag, std::span<const Grenze> grenzen);

// Takes jeEinheit × einheiten (per pair for Paarweise) from every input that has a counter (gives
// back for einheiten < 0), saturating at the counter's 32 bits.
void Buchen(std::span<const Grenze> grenzen, int64_t einheiten);

} // namespace plattform
