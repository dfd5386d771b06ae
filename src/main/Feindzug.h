#pragma once
// The enemies' turn at every turn end: their forces grow by chance, and from turn 20 on they fight
// the battles drawn at the turn end before and draw those of the next.

#include "main/Rundenkontext.h"
#include "state/Spielzustand.h"

// Growth, the strengths lowered to 75 percent in turn 20, then from turn 20 on: the scheduled land
// battle with its end check (a game over ends the enemy turn), the draw of the next land battle,
// the scheduled naval battle with its end check, the draw of the next naval battle.
void FeindZug(Rundenkontext& k);

// Each enemy, in or out of the game: one chance in ten of one more unit of each recruited land type,
// then six in a hundred of one more Fregatte and one more Linienschiff.
void FeindeWachsen(Spielzustand& s, plattform::Zufall& zufall);

// The draw of the next battle of one kind: the chance (total weight / teiler percent), the attacker
// among the active enemies, the defender (the player only from turn 25 on, never the attacker).
// Each party weighs 12 × its battles in the history + 17. A party missed keeps its former value.
void NächsteSchlachtZiehen(Spielzustand& s, plattform::Zufall& zufall, const Reihe<int64_t, 0, 5>& gewichte,
                           int teiler, int16_t& feind, int16_t& gegner);

// 12 × the sum of the ten counts of each party's record + 17.
Reihe<int64_t, 0, 5> Schlachtgewichte(const Reihe<Rundenzähler, 0, 5>& verlauf);

// Every record of both histories moves on by one turn: the oldest count drops out, the current
// turn's count starts again at 0. Once per turn end, after the enemy turn.
void KampfverlaufAltern(Spielzustand& s);
