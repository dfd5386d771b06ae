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
    Kopf(e.AngreiferGewonnen, Seeseitenname(e.Angreifer), Seeseitenname(e.Verteidiger));
    for (size_t r = 0; r < std::size(Reihentypen); ++r) {
        const Kriegsschiffstyp t = Reihentypen[r];
        Zahl(Reihe(r)[0], e.AngreiferSchiffe[t]);
        Zahl(Reihe(r)[1], e.AngreiferVerluste[t]);
        Zahl(Reihe(r)[2], e.VerteidigerSchiffe[t]);
        Zahl(Reihe(r)[3], e.VerteidigerVerluste[t]);
    }
}
