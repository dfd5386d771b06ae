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
    Kopf(e.AngreiferGewonnen, Landseitenname(e.Angreifer), Landseitenname(e.Verteidiger));
    // One row per first tier; the other tiers fight but are not listed.
    for (size_t r = 0; r < std::size(Erststufen); ++r) {
        const Einheitentyp t = Erststufen[r];
        Zahl(Reihe(r)[0], e.AngreiferEinheiten[t]);
        Zahl(Reihe(r)[1], e.AngreiferVerluste[t]);
        Zahl(Reihe(r)[2], e.VerteidigerEinheiten[t]);
        Zahl(Reihe(r)[3], e.VerteidigerVerluste[t]);
    }
}
