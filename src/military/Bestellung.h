#pragma once
// One run of a garrison or shipyard order slider after the player moved it: the step-down over the
// inputs (never below what is booked, so a debt only blocks a rise), the order stored, the inputs
// of the difference taken or given back, and one line when the order changed.

#include "platform/Auftragsregel.h"

#include <cstdint>
#include <span>
#include <string_view>

class Meldungen;

plattform::Abstufung Bestellen(std::span<const plattform::Grenze> eingänge, int32_t& auftrag, int64_t wunsch,
                               int64_t gebucht, std::string_view meldung, Meldungen& ListLauf);
