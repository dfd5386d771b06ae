#include "main/Transportlimits.h"

#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "services/Transportlimit.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"

#include <optional>

namespace {

struct Zeile {
    Abbaugebiet Gebiet;
    std::optional<Transportgut> Gekürzt; // the standing transport cut to the limit, if any
};

// In table order; the Holz transport is cut against Unterholz and Wald together, after both limits.
constexpr Zeile Tabelle[] = {
    {Abbaugebiet::Baumwollplantage, Transportgut::Baumwolle},
    {Abbaugebiet::FruchtbaresHügelland, Transportgut::Wolle},
    {Abbaugebiet::Unterholz, std::nullopt},
    {Abbaugebiet::Wald, Transportgut::Holz},
    {Abbaugebiet::Kohlevorkommen, Transportgut::Kohle},
    {Abbaugebiet::Eisenvorkommen, Transportgut::Eisen},
    {Abbaugebiet::Goldvorkommen, Transportgut::Gold},
    {Abbaugebiet::Obstanbau, std::nullopt},
    {Abbaugebiet::Getreideanbau, std::nullopt},
    {Abbaugebiet::OffenesGrasland, std::nullopt},
    {Abbaugebiet::Küste, std::nullopt},
    {Abbaugebiet::Pferdezucht, Transportgut::Pferde},
    {Abbaugebiet::Ölvorkommen, Transportgut::Öl},
};

} // namespace

void TransportlimitsBerechnen(Spielzustand& s, Meldungen& ListLauf) {
    for (const Zeile& z : Tabelle) {
        Setzen(s.TransportLimit[z.Gebiet], TransportlimitVon(s, z.Gebiet));
        if (!z.Gekürzt) continue;

        int64_t limit = s.TransportLimit[z.Gebiet];
        if (z.Gebiet == Abbaugebiet::Wald) limit += s.TransportLimit[Abbaugebiet::Unterholz];
        int32_t& transport = s.Transport[*z.Gekürzt];
        if (transport > limit) {
            Setzen(transport, limit);
            ListLauf.Dazu(Transportmeldung(*z.Gekürzt), transport);
        }
    }
}
