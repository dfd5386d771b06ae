#pragma once
// Coast pieces from the water corners. "Küste (oben)" has its water strip along the top edge, the
// outer curves (aor, aur, aul, aol) have water along the two named edges and land only in the
// opposite corner, the inner curves (iul, iol, ior, iur) are land with water in the named corner.

#include "KartenEntwurf.h"

#include <array>

// Water corners of a field in the order oben-links, oben-rechts, unten-rechts, unten-links.
using Ecken = std::array<bool, 4>;

// The kind of a field with these water corners; 0 for two diagonal corners, which no piece shows.
// No water corner gives "Land": the caller puts its own land kind there.
int ArtAusEcken(const Ecken& wasser);

// The water corners a kind shows; all false for every land kind.
Ecken EckenVon(int art);

// "Hafen (oben)" for "Küste (oben)" and so on; 0 when the kind is no straight coast.
int HafenVon(int küstenart);

// The direction (index into Richtungen) in which a straight coast or harbour faces its water; -1
// for any other kind.
int WasserseiteVon(int art);

// Takes a water corner back to land wherever a field would have two diagonal water corners, until
// none is left.
void DiagonalenAuflösen(Entwurf& e);

// Sets the kind of every field that has a water corner from its corners; land fields keep theirs.
void KüstenSetzen(Entwurf& e);
