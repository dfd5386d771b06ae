#include "military/frmSEM.h"

frmSEM::frmSEM()
    : Schlachtergebnisfenster("Schlachtergebnis (Einheiten)", 11175, 8775,
                              {"Plänkler:", "Infanterie:", "Grenadiere:", "Pioniere:", "Husaren:",
                               "Kürassiere:", "Leichte Artillerie:", "Artillerie:"}) {
    Zeile* felder[] = {&lblPlänkler, &lblInfanterie, &lblGrenadiere,        &lblPioniere,
                       &lblHusaren,  &lblKürassiere, &lblLeichteArtillerie, &lblArtillerie};
    for (size_t r = 0; r < std::size(felder); ++r) *felder[r] = Reihe(r);
}

void frmSEM::ErgebnisZeigen(const Landschlachtergebnis& e) {
    // One row per first tier; the other tiers fight but are not listed.
    Zeigen(e, e.AngreiferEinheiten, e.VerteidigerEinheiten, Landseitenname, Erststufen);
}
