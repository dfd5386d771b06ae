#pragma once
// How much may come from one kind of resource field in a turn: its workers times their level. The turn
// end recomputes every limit; training, disbanding and technologies change one.

#include "state/Aufzählungen.h"

#include <cstdint>
#include <optional>

struct Spielzustand;

// The level that multiplies a field kind's workers; none for Unterholz and Küste (one unit a worker).
std::optional<Entwicklungsgut> EntwicklungsgutVon(Abbaugebiet g);

// Level × workers of the group that works the kind (64 bits: the caller stores it).
int64_t TransportlimitVon(const Spielzustand& s, Abbaugebiet g);
