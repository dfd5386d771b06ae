#include "services/Abbaugebiete.h"

#include "state/Feldwert.h"

std::optional<Abbaugebiet> AbbaugebietVon(int feldart) {
    using A = Abbaugebiet;
    namespace F = Feldart;
    if (feldart >= F::KüsteOben && feldart <= F::HafenLinks) return A::Küste;
    switch (feldart) {
    case F::Baumwollplantage:
        return A::Baumwollplantage;
    case F::FruchtbaresHügelland:
        return A::FruchtbaresHügelland;
    case F::Unterholz:
        return A::Unterholz;
    case F::Wald:
        return A::Wald;
    case F::HügelKohle:
    case F::GebirgeKohle:
        return A::Kohlevorkommen;
    case F::HügelEisen:
    case F::GebirgeEisen:
        return A::Eisenvorkommen;
    case F::HügelGold:
    case F::GebirgeGold:
        return A::Goldvorkommen;
    case F::Obstanbau:
        return A::Obstanbau;
    case F::Getreideanbau:
        return A::Getreideanbau;
    case F::OffenesGrasland:
        return A::OffenesGrasland;
    case F::Pferdezucht:
        return A::Pferdezucht;
    case F::TundraÖl:
    case F::WüsteÖl:
    case F::SumpfÖl:
        return A::Ölvorkommen;
    default:
        return std::nullopt;
    }
}
