#pragma once
// The land battle: forming the two fighting sides of a pair of parties (0 = the player, 1..5 = the
// enemies, the attacker first), then deciding it by strength and booking the losses of both sides.
// The algorithm is the one of every battle (Schlacht.h); here are the units and their counters.

#include "military/Schlacht.h"
#include "state/Spielzustand.h"

#include <cstdint>
#include <string>

class Meldungen;
namespace plattform {
class Zufall;
}

using Landseite = Reihe<int32_t, 0, 23, Einheitentyp>;

// Kampfkraft of one unit; Pioniere, Gefechtspioniere and Saboteure are strong only in attack.
int32_t KampfkraftAngriff(Einheitentyp t);
int32_t KampfkraftVerteidigung(Einheitentyp t);

// What the result window frmSEM shows of one battle.
struct Landschlachtergebnis : Schlachtausgang<Landseite> {
    Landseite AngreiferEinheiten, VerteidigerEinheiten; // fighting counts
};

// lblAngreifer and lblVerteidiger: "Ihre Einheiten", or "Einheiten des Feindes (rot)".
std::string Landseitenname(int partei);

// LandschlachtVorbereiten: forms both sides (the player's units less those keeping order, an enemy's
// units scaled by FeindstärkeMilitär percent), repairs an empty side (the order-keeping assignment is
// dissolved, or the enemy percent set back to 100) until the third empty side found refuses the
// battle, then counts the battle in KampfverlaufMilitär and resolves it. What a repair changed stays.
Schlachtbericht<Landschlachtergebnis> LandschlachtVorbereiten(Spielzustand& s, plattform::Zufall& zufall,
                                                              Meldungen& ListLauf, int erste, int zweite);

// Landschlacht: decides a battle of two sides that both hold units, books the losses and the won and
// lost battles, and queues the loss lines of the attacker, then of the defender.
Landschlachtergebnis Landschlacht(Spielzustand& s, plattform::Zufall& zufall, Meldungen& ListLauf, int erste,
                                  int zweite, const Landseite& angreifer, const Landseite& verteidiger);
