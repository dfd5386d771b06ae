#pragma once
// Which resource kind a field counts for: the game start's served fields, the rail-field recount and
// the transport limits all ask the same question.

#include "state/Aufzählungen.h"

#include <optional>

// The resource kind a field of this kind number counts for; nothing for the kinds that yield none.
std::optional<Abbaugebiet> AbbaugebietVon(int feldart);
