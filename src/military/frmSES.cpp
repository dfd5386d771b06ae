#include "military/frmSES.h"

namespace {

constexpr Kriegsschiffstyp Reihentypen[] = {Kriegsschiffstyp::Fregatten, Kriegsschiffstyp::Linienschiffe};

} // namespace

frmSES::frmSES()
    : Schlachtergebnisfenster("Schlachtergebnis (Schiffe)", 11190, 4815, {"Fregatten:", "Linienschiffe:"}) {
    lblFregatten = Reihe(0);
    lblLinienschiffe = Reihe(1);
}

void frmSES::ErgebnisZeigen(const Seeschlachtergebnis& e) {
    Zeigen(e, e.AngreiferSchiffe, e.VerteidigerSchiffe, Seeseitenname, Reihentypen);
}
