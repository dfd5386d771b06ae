#pragma once
// Who eats and who works: the turn end feeds and counts them, the order and disbanding windows show
// the same numbers.

#include <cstdint>

struct Spielzustand;

// All workers and the raw-material workers of the eight groups that grow no food.
int64_t Bevölkerung(const Spielzustand& s);

// Every head: all workers and the raw-material workers of all twelve groups. The uprising check
// counts them as rebels, and the garrison keeps order with one unit per eight of them.
int64_t Köpfe(const Spielzustand& s);

// The labour units of the workforce: 1 per unskilled worker, 2 per Facharbeiter, 4 per Meister.
int64_t Arbeitseinheiten(const Spielzustand& s);

// Nahrungsbedarf from the population: each eats one Getreide, half an Obst, a quarter of Fleisch and
// of Fisch (whole units, rounded down). Returns the population it counted.
int64_t NahrungsbedarfBerechnen(Spielzustand& s);
