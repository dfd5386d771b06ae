#pragma once
// The code by which a window tells the disbanding dialog what to disband (Laufzeit's
// Auflösungskennung): the letter of the kind and the number of the row, "G12" or "I3".

#include "state/Aufzählungen.h"

#include <string>

// The code's letter: what is disbanded, and which window opens again afterwards.
enum class Auflösungsart : char {
    Einheit = 'G',          // Einheitentyp; the garrison
    Schiff = 'S',           // Schiffstyp; the shipyard
    Rohstoffarbeiter = 'U', // Arbeitergruppe; the university
    Arbeiter = 'I',         // Ausbildungsstufe + 1; the industry window
};

inline std::string AuflösungskennungVon(Auflösungsart art, int nummer) {
    return static_cast<char>(art) + std::to_string(nummer);
}
inline std::string AuflösungskennungVon(Einheitentyp t) {
    return AuflösungskennungVon(Auflösungsart::Einheit, Nr(t));
}
inline std::string AuflösungskennungVon(Schiffstyp t) {
    return AuflösungskennungVon(Auflösungsart::Schiff, Nr(t));
}
inline std::string AuflösungskennungVon(Arbeitergruppe g) {
    return AuflösungskennungVon(Auflösungsart::Rohstoffarbeiter, Nr(g));
}
inline std::string AuflösungskennungVon(Ausbildungsstufe a) {
    return AuflösungskennungVon(Auflösungsart::Arbeiter, Nr(a) + 1);
}
