#include "main/Transportlimits.h"

#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "services/Transportlimit.h"
#include "state/Spielzustand.h"

#include <optional>
#include <string_view>

namespace {

struct Zeile {
    Abbaugebiet Gebiet;
    std::optional<Transportgut> Gekürzt; // the standing transport cut to the limit, if any
    std::string_view Text;
};

// In table order; the Holz transport is cut against Unterholz and Wald together, after both limits.
constexpr Zeile Tabelle[] = {
    {Abbaugebiet::Baumwollplantage, Transportgut::Baumwolle, "Baumwoll-Transport:"},
    {Abbaugebiet::FruchtbaresHügelland, Transportgut::Wolle, "Wolle-Transport:"},
    {Abbaugebiet::Unterholz, std::nullopt, ""},
    {Abbaugebiet::Wald, Transportgut::Holz, "Holz-Transport:"},
    {Abbaugebiet::Kohlevorkommen, Transportgut::Kohle, "Kohle-Transport:"},
    {Abbaugebiet::Eisenvorkommen, Transportgut::Eisen, "Eisen-Transport:"},
    {Abbaugebiet::Goldvorkommen, Transportgut::Gold, "Gold-Transport:"},
    {Abbaugebiet::Obstanbau, std::nullopt, ""},
    {Abbaugebiet::Getreideanbau, std::nullopt, ""},
    {Abbaugebiet::OffenesGrasland, std::nullopt, ""},
    {Abbaugebiet::Küste, std::nullopt, ""},
    {Abbaugebiet::Pferdezucht, Transportgut::Pferde, "Pferde-Transport:"},
    {Abbaugebiet::Ölvorkommen, Transportgut::Öl, "Öl-Transport:"},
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
            ListLauf.Dazu(z.Text, transport);
        }
    }
}
