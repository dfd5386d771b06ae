#include "workforce/Technologiekauf.h"

#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "services/Transportlimit.h"
#include "state/Spielzustand.h"

#include <string>

namespace {

struct Stufenwirkung {
    Technologie Art;
    Abbaugebiet Gebiet; // its level is the field's raw material's
    int32_t Stufe;
};

// Gusseiserne Brücke raises the forest alone: undergrowth yields one unit a forester at any level.
constexpr Stufenwirkung Stufenwirkungen[] = {
    {Technologie::Sähmaschine, Abbaugebiet::Getreideanbau, 2},
    {Technologie::Sähmaschine, Abbaugebiet::Obstanbau, 2},
    {Technologie::BaumwollEntkörner, Abbaugebiet::Baumwollplantage, 2},
    {Technologie::Futtergräser, Abbaugebiet::FruchtbaresHügelland, 2},
    {Technologie::Futtergräser, Abbaugebiet::OffenesGrasland, 2},
    {Technologie::GusseiserneBrücke, Abbaugebiet::Wald, 2},
    {Technologie::Kantholzstempel, Abbaugebiet::Kohlevorkommen, 3},
    {Technologie::Kantholzstempel, Abbaugebiet::Eisenvorkommen, 3},
    {Technologie::Kantholzstempel, Abbaugebiet::Goldvorkommen, 3},
};

void StufeSetzen(Spielzustand& s, Abbaugebiet gebiet, int32_t stufe) {
    int32_t& level = s.Entwicklungsstufe[*EntwicklungsgutVon(gebiet)];
    const int64_t alt = level;
    level = stufe;
    int32_t& limit = s.TransportLimit[gebiet];
    Setzen(limit, alt > 0 ? int64_t{limit} * stufe / alt : TransportlimitVon(s, gebiet));
}

} // namespace

const Technologieangebot& AngebotVon(Technologie t) {
    return Tabellenwert(Technologieangebote, Nr(t));
}

Kauf TechnologieKaufenPrüfen(const Spielzustand& s, Technologie t) {
    const Technologieangebot& a = AngebotVon(t);
    // A window left open over a load may still offer what the loaded game has bought or not reached.
    if (s.Kaufrunde[t] > 0 || s.Runde < a.AbRunde) return Kauf::NichtAngeboten;
    if (a.Preis > s.Geld) return Kauf::ZuWenigGeld;
    return Kauf::Gekauft;
}

Kauf TechnologieKaufen(Spielzustand& s, Meldungen& ListLauf, Technologie t) {
    const Kauf k = TechnologieKaufenPrüfen(s, t);
    if (k != Kauf::Gekauft) return k;
    const Technologieangebot& a = AngebotVon(t);
    ListLauf.Dazu(std::string("Technologie \"") + a.Meldename + "\" erworben");
    TechnologieAnwenden(s, t);
    Dazu(s.Geld, -int64_t{a.Preis});
    s.Kaufrunde[t] = s.Runde;
    return k;
}

void TechnologieAnwenden(Spielzustand& s, Technologie t) {
    for (const Stufenwirkung& w : Stufenwirkungen)
        if (w.Art == t) StufeSetzen(s, w.Gebiet, w.Stufe);
    if (t == Technologie::Klipper) s.KlipperErlaubt = 1;
}
