#include "services/Nahrungsinfo.h"

#include "platform/Zahlen.h"
#include "state/Spielzustand.h"

std::string Nahrungsinfo(const Spielzustand& s, Nahrungsart n) {
    const Ware ware = WareVon(n);
    // Every food is transported under its own word.
    const Transportgut gut = *TransportgutVon(ware);
    return "Benötigt: " + plattform::Text(s.Nahrungsbedarf[n]) +
           "; Transport: " + plattform::Text(s.Transport[gut]) +
           "; auf Lager: " + plattform::Text(s.Lagerbestand[ware]);
}
