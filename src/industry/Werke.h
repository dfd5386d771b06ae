#pragma once
// The order windows on the template, each with its one or two orders: the six factories, the rail
// yard and the capitol. Their start-up as a rule: what each slider shows, and the step-down or the
// booking of its orders, without a window.

#include "industry/Aufträge.h"

#include <array>
#include <cstdint>
#include <optional>

struct Spielzustand;
class Meldungen;

enum class Werk {
    Sägewerk,
    Textilfabrik,
    Stahlwerk,
    Möbelfabrik,
    Bekleidungsfabrik,
    Metallwerke,
    Rangierbahnhof,
    Kapitol,
};

struct Werksregel {
    std::array<Auftragsart, 2> Aufträge; // Slider1 (or Slider), Slider2
    int Reglerzahl;
    std::optional<Fabrik> Erweiterbar; // the factory whose capacity "Erweitern" raises
};

const Werksregel& WerksregelVon(Werk w);

enum class Startart {
    // The player opens the window, or a game was loaded: each order is only stepped down to what
    // labour, stocks and capacity allow, and what that lowers is given back.
    Öffnen,
    // The turn end: each standing order is booked again from nothing, the first slider first.
    Neubuchung,
};

struct Reglerstart {
    int32_t max = 0;
    int32_t wert = 0; // value, booked amount and order alike
};

struct Werksstart {
    std::array<Reglerstart, 2> regler{};
    uint32_t linien = 0; // the marker lines that show afterwards
};

Werksstart WerkStarten(Spielzustand& s, Meldungen& ListLauf, Werk w, Startart art);
