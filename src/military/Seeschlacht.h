#pragma once
// The naval battle: the warships of two parties (0 = the player, 1..5 = the enemies, the attacker
// first), decided like the land battle by strength, with the losses of both fleets booked. The
// algorithm is the one of every battle (Schlacht.h); here are the warships and their counters.

#include "military/Schlacht.h"
#include "state/Spielzustand.h"

#include <cstdint>
#include <string>

class Meldungen;
namespace plattform {
class Zufall;
}

using Flotte = Reihe<int32_t, 0, 7, Kriegsschiffstyp>;

// What the result window frmSES shows of one battle (the window itself shows only Fregatten and
// Linienschiffe).
struct Seeschlachtergebnis : Schlachtausgang<Flotte> {
    Flotte AngreiferSchiffe, VerteidigerSchiffe; // fighting counts
};

// lblAngreifer and lblVerteidiger: "Ihre Schiffe", or "Schiffe des Feindes (rot)".
std::string Seeseitenname(int partei);

// SeeschlachtVorbereiten: forms both fleets (the player's warships less the escorts, an enemy's
// scaled by FeindstärkeSchiffe percent), repairs an empty fleet (the escorts are released, or
// the enemy percent set back to 100) until the third empty fleet found refuses the battle, then
// counts the battle in KampfverlaufSchiffe and resolves it. What a repair changed stays.
Schlachtbericht<Seeschlachtergebnis> SeeschlachtVorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                            Meldungen& ListLauf, int erste, int zweite);

// Seeschlacht: decides a battle of two fleets that both hold warships, books the losses and the won
// and lost battles, and queues the loss lines of the attacker, then of the defender.
Seeschlachtergebnis Seeschlacht(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                                int zweite, const Flotte& angreifer, const Flotte& verteidiger);
