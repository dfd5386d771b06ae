#include "main/Transportlimits.h"

#include "main/Meldungen.h"
#include "main/Sättigung.h"
#include "state/Spielzustand.h"

#include <optional>
#include <string_view>

namespace {

struct Zeile {
    Abbaugebiet Gebiet;
    std::optional<Entwicklungsgut> Stufe; // none: one unit per worker (Unterholz, Küste)
    std::optional<Transportgut> Gekürzt;  // the standing transport cut to the limit, if any
    std::string_view Text;
};

// In table order; the Holz transport is cut against Unterholz and Wald together, after both limits.
constexpr Zeile Tabelle[] = {
    {Abbaugebiet::Baumwollplantage, Entwicklungsgut::Baumwolle, Transportgut::Baumwolle,
     "Baumwoll-Transport:"},
    {Abbaugebiet::FruchtbaresHügelland, Entwicklungsgut::Wolle, Transportgut::Wolle, "Wolle-Transport:"},
    {Abbaugebiet::Unterholz, std::nullopt, std::nullopt, ""},
    {Abbaugebiet::Wald, Entwicklungsgut::Holz, Transportgut::Holz, "Holz-Transport:"},
    {Abbaugebiet::Kohlevorkommen, Entwicklungsgut::Kohle, Transportgut::Kohle, "Kohle-Transport:"},
    {Abbaugebiet::Eisenvorkommen, Entwicklungsgut::Eisen, Transportgut::Eisen, "Eisen-Transport:"},
    {Abbaugebiet::Goldvorkommen, Entwicklungsgut::Gold, Transportgut::Gold, "Gold-Transport:"},
    {Abbaugebiet::Obstanbau, Entwicklungsgut::Obst, std::nullopt, ""},
    {Abbaugebiet::Getreideanbau, Entwicklungsgut::Getreide, std::nullopt, ""},
    {Abbaugebiet::OffenesGrasland, Entwicklungsgut::Fleisch, std::nullopt, ""},
    {Abbaugebiet::Küste, std::nullopt, std::nullopt, ""},
    {Abbaugebiet::Pferdezucht, Entwicklungsgut::Pferde, Transportgut::Pferde, "Pferde-Transport:"},
    {Abbaugebiet::Ölvorkommen, Entwicklungsgut::Öl, Transportgut::Öl, "Öl-Transport:"},
};

} // namespace

void TransportlimitsBerechnen(Spielzustand& s, Meldungen& ListLauf) {
    for (const Zeile& z : Tabelle) {
        const int64_t stufe = z.Stufe ? s.Entwicklungsstufe[*z.Stufe] : 1;
        Setzen(s.TransportLimit[z.Gebiet], stufe * s.Rohstoffarbeiter[ArbeitergruppeVon(z.Gebiet)]);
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
