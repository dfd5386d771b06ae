#pragma once
// The food factory's order: Nahrungsmittel in pairs, each pair taking 2 labour, 2 Getreide, 1 Obst
// and 1 Fisch or Fleisch. It holds for one turn, has no capacity, and its slider's Max is worked out
// when the window opens from what labour and stocks allow.

#include "industry/Werke.h"

#include <cstdint>

struct Spielzustand;
class Meldungen;

inline constexpr const char* Nahrungsmittelzeile = "Nahrungsmittel-Produktion:";

// The pairs labour and stocks allow on top of the order: the smallest of labour \ 2, Getreide \ 2,
// Obst and Fisch + Fleisch; never below 0.
int64_t NahrungspaareFrei(const Spielzustand& s);

// Marker lines of the inputs that do not cover `paare` more pairs: Line1 labour, Line2 Getreide,
// Line3 Obst, Line4 Fisch and Fleisch.
uint32_t FehlendeNahrungszutaten(const Spielzustand& s, int64_t paare);

struct Nahrungsstart {
    bool gesperrt = false; // nothing can be made and nothing is ordered: the slider is switched off
    int32_t max = 2;       // the design values stay while it is switched off
    int32_t wert = 0;
    int32_t gebucht = 0;
    uint32_t linien = 0; // when switched off: the missing inputs
    bool buchen = false; // the turn end runs the order handler
};

// The start-up's four cases by the free pairs and the order. A loaded game shows its order as booked.
Nahrungsstart NahrungsfabrikStarten(const Spielzustand& s, Startart art);

// One run of the order handler: an odd value goes up to the next pair (never past max), a raise is
// held to the pairs labour and stocks allow now, and the difference to the booked amount is taken
// or given back, Fisch or Fleisch by the factory's choice. The marker lines are those of the inputs
// that held a raise back.
Auftragslauf NahrungBuchen(Spielzustand& s, Meldungen& ListLauf, int64_t wunsch, int64_t gebucht,
                           int64_t max);
