#include "industry/Gebäudehaken.h"

#include <stdexcept>

Gebäudehaken& FremdesGebäude(Gebäude g) {
    static Gebäudehaken universität, berufsschule, garnison, schiffswerft;
    switch (g) {
    case Gebäude::Universität:
        return universität;
    case Gebäude::Berufsschule:
        return berufsschule;
    case Gebäude::Garnison:
        return garnison;
    case Gebäude::Schiffswerft:
        return schiffswerft;
    default:
        throw std::invalid_argument("FremdesGebäude: ein Gebäude der Industrie selbst");
    }
}

std::function<void()>& Auflösungsdialog() {
    static std::function<void()> dialog;
    return dialog;
}
