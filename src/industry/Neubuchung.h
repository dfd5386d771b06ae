#pragma once
// The standing orders across a turn end and a load, without a window: the turn end books every
// order again for the new turn, the earlier windows with first call on labour and stocks; a load
// only steps the loaded orders down to what labour, stocks and capacity allow.

struct Spielzustand;
class Meldungen;

// In this order: Sägewerk, Textilfabrik, Stahlwerk, Nahrungsmittelfabrik, Möbelfabrik,
// Bekleidungsfabrik, Metallwerke, Kapitol. The rail yard's order held for one turn only.
void FabrikaufträgeNeuBuchen(Spielzustand& s, Meldungen& ListLauf);

// The same windows in the same order; the food factory keeps its order as booked (a negative one
// of a damaged save becomes 0). Books nothing but what a lowered order gives back.
void AufträgeNachLadenPrüfen(Spielzustand& s, Meldungen& ListLauf);
