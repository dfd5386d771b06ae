#pragma once
// The order booking every order slider runs after the player moved it: the step-down over its limits
// (plattform::Abstufen), one line "<zeile> <wert>" when the order changed, the new order stored
// (saturating at its 32 bits), and the difference to what the slider had booked taken from every
// input with a counter or given back to it. What has no counter in the limits (two stocks read as
// one, a purchase's balance) the caller books from the result's `buchen`.
//
// It lives here and not in the order rule because the rule sits below the game and knows no message
// queue; this way the arrow runs from the queue's layer down to the rule and nowhere back.

#include "platform/Auftragsregel.h"

#include <cstdint>
#include <span>
#include <string_view>

class Meldungen;

plattform::Abstufung Bestellen(std::span<const plattform::Grenze> grenzen, int32_t& auftrag, int64_t wunsch,
                               int64_t gebucht, plattform::Untergrenze untergrenze, std::string_view zeile,
                               Meldungen& ListLauf);
