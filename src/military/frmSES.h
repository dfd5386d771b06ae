#pragma once
// The result of a naval battle: the Fregatten and Linienschiffe that went in and that were lost, on
// both sides.

#include "military/Schlachtergebnis.h"
#include "military/Seeschlacht.h"

class frmSES : public Schlachtergebnisfenster {
public:
    frmSES();

    // Writes every label from the battle, so nothing of an earlier battle stays visible.
    void ErgebnisZeigen(const Seeschlachtergebnis& e);

    Zeile lblFregatten, lblLinienschiffe;
};
