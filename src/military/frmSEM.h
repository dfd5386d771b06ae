#pragma once
// The result of a land battle: the counts of the first tier of each land family that went in and
// that were lost, on both sides.

#include "military/Landschlacht.h"
#include "military/Schlachtergebnis.h"

class frmSEM : public Schlachtergebnisfenster {
public:
    frmSEM();

    // Writes every label from the battle, so nothing of an earlier battle stays visible.
    void ErgebnisZeigen(const Landschlachtergebnis& e);

    Zeile lblPlänkler, lblInfanterie, lblGrenadiere, lblPioniere, lblHusaren, lblKürassiere,
        lblLeichteArtillerie, lblArtillerie;
};
