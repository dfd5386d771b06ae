#include "industry/Neubuchung.h"

#include "industry/Nahrungsfabrik.h"
#include "industry/Werke.h"
#include "state/Spielzustand.h"

namespace {

void Durchgang(Spielzustand& s, Meldungen& ListLauf, Startart art) {
    for (Werk w : {Werk::Sägewerk, Werk::Textilfabrik, Werk::Stahlwerk}) WerkStarten(s, ListLauf, w, art);
    const Nahrungsstart nahrung = NahrungsfabrikStarten(s, art);
    if (nahrung.buchen) NahrungBuchen(s, ListLauf, nahrung.wert, 0, nahrung.max);
    for (Werk w : {Werk::Möbelfabrik, Werk::Bekleidungsfabrik, Werk::Metallwerke, Werk::Kapitol})
        WerkStarten(s, ListLauf, w, art);
}

} // namespace

void FabrikaufträgeNeuBuchen(Spielzustand& s, Meldungen& ListLauf) {
    Durchgang(s, ListLauf, Startart::Neubuchung);
}

void AufträgeNachLadenPrüfen(Spielzustand& s, Meldungen& ListLauf) {
    int32_t& nahrung = s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel];
    if (nahrung < 0) nahrung = 0;
    Durchgang(s, ListLauf, Startart::Öffnen);
}
