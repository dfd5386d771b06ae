#include "military/Zuweisungen.h"

#include "platform/Zahlen.h"
#include "services/Bevölkerung.h"
#include "services/Frachtraum.h"
#include "services/Meldungen.h"
#include "state/Spielzustand.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

namespace {

int64_t Summe(std::span<const int32_t> zuweisungen) {
    return std::accumulate(zuweisungen.begin(), zuweisungen.end(), int64_t{0});
}

// Takes the excess over the need from the lowest index up; entries at 0 or below are passed over.
Bedarfsstand Trimmen(std::span<int32_t> zuweisungen, int64_t bedarf) {
    int64_t summe = Summe(zuweisungen);
    for (int32_t& z : zuweisungen) {
        if (summe <= bedarf) break;
        if (z <= 0) continue;
        const int64_t weg = std::min<int64_t>(z, summe - bedarf);
        z = static_cast<int32_t>(z - weg);
        summe -= weg;
    }
    return {bedarf, summe};
}

// The line after a change, by what is still missing: "Es sind noch 3 …", "Es ist noch 1 …", or
// "Es werden genügend …".
struct Bedarfstexte {
    std::string_view mehrere, einer, genug;
};

std::string Bedarfszeile(int64_t fehlend, const Bedarfstexte& t) {
    if (fehlend > 1) return "Es sind noch" + plattform::Str(fehlend) + std::string(t.mehrere);
    if (fehlend == 1) return std::string(t.einer);
    return std::string(t.genug);
}

Zuweisung Zuweisen(std::span<int32_t> zuweisungen, size_t k, int64_t wunsch, int64_t bedarf,
                   const Bedarfstexte& texte, Meldungen& ListLauf) {
    const int64_t andere = Summe(zuweisungen) - zuweisungen[k];
    Zuweisung z;
    z.wert = std::clamp<int64_t>(std::min(wunsch, bedarf - andere), 0, INT32_MAX);
    z.stand = {bedarf, andere + z.wert};
    if (z.wert != zuweisungen[k]) ListLauf.Dazu(Bedarfszeile(bedarf - z.stand.vorhanden, texte));
    zuweisungen[k] = static_cast<int32_t>(z.wert);
    return z;
}

constexpr Bedarfstexte Ordnungstexte{
    " Militär-Einheiten für die Aufrechterhaltung der Ordnung im Landesinneren nötig",
    "Es ist noch 1 Militär -Einheit für die Aufrechterhaltung der Ordnung im Landesinneren nötig",
    "Es werden genügend Militär-Einheiten für die Aufrechterhaltung der Ordnung im Landesinneren verwendet"};

constexpr Bedarfstexte Geleittexte{
    " Kriegsschiffe zur Verteidigung der Handelschiffe nötig",
    "Es ist noch 1 Kriegsschiff zur Verteidigung der Handelschiffe nötig",
    "Es werden genügend Kriegsschiffe zur Verteidigung der Handelschiffe verwendet"};

template <class R> std::span<int32_t> Einträge(R& reihe) {
    return {reihe.begin(), reihe.end()};
}

} // namespace

int64_t Ordnungsbedarf(const Spielzustand& s) {
    return Köpfe(s) / 8;
}

Bedarfsstand OrdnungTrimmen(Spielzustand& s) {
    return Trimmen(Einträge(s.Ordnungseinheiten), Ordnungsbedarf(s));
}

Zuweisung OrdnungZuweisen(Spielzustand& s, Einheitentyp k, int64_t wunsch, Meldungen& ListLauf) {
    return Zuweisen(Einträge(s.Ordnungseinheiten), Nr(k), wunsch, Ordnungsbedarf(s), Ordnungstexte, ListLauf);
}

Bedarfsstand GeleitTrimmen(Spielzustand& s) {
    return Trimmen(Einträge(s.Geleitschiffe), Geleitbedarf(s));
}

Zuweisung GeleitZuweisen(Spielzustand& s, Kriegsschiffstyp i, int64_t wunsch, Meldungen& ListLauf) {
    return Zuweisen(Einträge(s.Geleitschiffe), Nr(i), wunsch, Geleitbedarf(s), Geleittexte, ListLauf);
}
