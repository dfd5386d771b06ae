#pragma once
// The roll of the About window: the frame rises 25 twips a tick from just below the window, its back
// colour turning from almost white to yellow at five heights, and starts again from below once it
// has passed the top edge.

#include <cstdint>
#include <optional>

struct Inforolle {
    static constexpr int Start = 7500;
    static constexpr int Schritt = 25;

    int Top = Start;
    int Höhe = 29600;

    // One tick; the new back colour (0x00BBGGRR) when the frame stands at one of the five heights.
    std::optional<int32_t> Rollen();
};
