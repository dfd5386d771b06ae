#pragma once
// The transport limits of the coming turn: level × workers of every kind of resource field, and the
// standing transports cut to them.

struct Spielzustand;
class Meldungen;

// Recomputes the 13 limits and cuts every standing transport above its limit with a line
// "Kohle-Transport: 6"; the four food transports are never cut.
void TransportlimitsBerechnen(Spielzustand& s, Meldungen& ListLauf);
