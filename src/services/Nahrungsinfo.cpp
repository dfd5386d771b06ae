#include "services/Nahrungsinfo.h"

#include "forms/Zahlen.h"
#include "state/Spielzustand.h"

std::string Nahrungsinfo(const Spielzustand& s, Nahrungsart n) {
    const Ware ware = WareVon(n);
    // Every food is transported under its own word.
    const Transportgut gut = *TransportgutVon(ware);
    return "Benötigt: " + forms::Text(s.Nahrungsbedarf[n]) + "; Transport: " + forms::Text(s.Transport[gut]) +
           "; auf Lager: " + forms::Text(s.Lagerbestand[ware]);
}
