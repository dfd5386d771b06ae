#pragma once
// The training orders of the university and the vocational school. A move of a training slider runs
// the order rule once: the order is lowered to what every input carries (never below what it has
// booked), the difference to the booked count is taken or given back, and a line is queued when the
// order changed. The windows only show the result.

#include "platform/Auftragsregel.h"
#include "state/Aufzählungen.h"

#include <cstdint>
#include <string>

struct Spielzustand;
class Meldungen;

// One row of the university's first tab: the group trained, its button caption, the name of its
// order line and the money per head.
struct Studiengang {
    Arbeitergruppe Gruppe;
    const char* Knopf;
    const char* Meldename;
    int32_t Geld;
};

// Top to bottom. The spellings differ on purpose: the button reads "Wolleproduktion", the line
// "Wollproduktion", and the horse breeders' line "PferdeZüchter". The Ölarbeiter have no row.
inline constexpr Studiengang Studiengänge[] = {
    {Arbeitergruppe::BergmännerKohle, "Bergmänner (Kohle)", "Bergmänner (Kohle)", 1500},
    {Arbeitergruppe::BergmännerEisen, "Bergmänner (Eisen)", "Bergmänner (Eisen)", 1500},
    {Arbeitergruppe::BergmännerGold, "Bergmänner (Gold)", "Bergmänner (Gold)", 1500},
    {Arbeitergruppe::LandwirteGetreideanbau, "Landwirte (Getreideanbau)", "Landwirte (Getreideanbau)", 1000},
    {Arbeitergruppe::LandwirteBaumwollanbau, "Landwirte (Baumwollanbau)", "Landwirte (Baumwollanbau)", 1000},
    {Arbeitergruppe::LandwirteObstanbau, "Landwirte (Obstanbau)", "Landwirte (Obstanbau)", 1000},
    {Arbeitergruppe::ViehzüchterWollproduktion, "Viehzüchter (Wolleproduktion)",
     "Viehzüchter (Wollproduktion)", 1000},
    {Arbeitergruppe::ViehzüchterFleischproduktion, "Viehzüchter (Fleischproduktion)",
     "Viehzüchter (Fleischproduktion)", 1000},
    {Arbeitergruppe::Angler, "Angler", "Angler", 1000},
    {Arbeitergruppe::Förster, "Förster", "Förster", 1000},
    {Arbeitergruppe::Pferdezüchter, "Pferdezüchter", "PferdeZüchter", 2000},
};

// What every student costs besides the money.
inline constexpr int32_t MeisterJeStudent = 1;
inline constexpr int32_t ArbeitskräfteJeStudent = 4;
inline constexpr int32_t PapierJeStudent = 2;
inline constexpr int UniversitätHöchstzahl = 10;

// A university slider moved to `wunsch` with `gebucht` already paid. Its limits, one marker line
// each: 0 Meister and labour, 1 Papier, 2 Geld. The order is Rohstoffarbeiterausbildung(Gruppe).
plattform::Abstufung RohstoffarbeiterAusbilden(Spielzustand& s, Meldungen& ListLauf, const Studiengang& st,
                                               int64_t wunsch, int64_t gebucht);

// One course of the vocational school: who is trained from whom and what each trainee takes.
struct Lehrgang {
    Ausbildungsstufe Ziel;
    Ausbildungsstufe Vorstufe; // the worker who learns; he is taken with the rest
    int32_t Arbeitskräfte;
    int32_t Papier;
    int32_t Geld;
    const char* Meldename;
    int Höchstzahl; // the slider's fixed range 0..Höchstzahl
};

inline constexpr Lehrgang Facharbeiterlehrgang{
    Ausbildungsstufe::Facharbeiter, Ausbildungsstufe::UngelernteArbeiter, 1, 1, 100, "Facharbeiter", 5};
inline constexpr Lehrgang Meisterlehrgang{
    Ausbildungsstufe::Meister, Ausbildungsstufe::Facharbeiter, 2, 2, 1000, "Meister", 3};

// A school slider moved to `wunsch` with `gebucht` already paid (also its start-up, with both the
// order). Limits as in the university: 0 the learning worker and labour, 1 Papier, 2 Geld. The order
// is Arbeiterausbildung(Ziel).
plattform::Abstufung ArbeiterAusbilden(Spielzustand& s, Meldungen& ListLauf, const Lehrgang& l,
                                       int64_t wunsch, int64_t gebucht);

// The school's recipe line for the info line, with the counts as they stand:
// "1 ungelernter Arbeiter (2) + 1 Papier (30) + 100 Geld (200000) = 1 Facharbeiter (3)".
std::string Rezeptzeile(const Spielzustand& s, const Lehrgang& l);

// What one worker of the kind is worth: "1 Facharbeiter = 2 Arbeitskräfte".
std::string Wertzeile(Ausbildungsstufe a);
