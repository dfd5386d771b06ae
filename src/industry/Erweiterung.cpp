#include "industry/Erweiterung.h"

#include "services/Meldungen.h"
#include "services/Sättigung.h"
#include "state/Spielzustand.h"

#include <algorithm>

namespace {

struct Erweiterungszeilen {
    const char* bestellt;
    const char* zurück;
};
// By Fabrik, Sägewerk to Metallwerke; only the clothing factory's take-back says "der".
constexpr Erweiterungszeilen Zeilen[] = {
    {"Kapazitäts-Erweiterung des Sägewerks auf", "Rücknahme Kapazitäts-Erweiterung des Sägewerks auf"},
    {"Kapazitäts-Erweiterung der Textilfabrik auf", "Rücknahme Kapazitäts-Erweiterung der Textilfabrik auf"},
    {"Kapazitäts-Erweiterung des Stahlwerks auf", "Rücknahme Kapazitäts-Erweiterung des Stahlwerks auf"},
    {"Kapazitäts-Erweiterung der Möbelfabrik auf", "Rücknahme Kapazitäts-Erweiterung der Möbelfabrik auf"},
    {"Kapazitäts-Erweiterung der Bekleidungsfabrik auf",
     "Rücknahme der Kapazitäts-Erweiterung der Bekleidungsfabrik auf"},
    {"Kapazitäts-Erweiterung der Metallwerke auf", "Rücknahme Kapazitäts-Erweiterung der Metallwerke auf"},
};

int FehlendeEinheiten(int32_t bestand, int32_t nötig) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{nötig} - bestand, 0, nötig));
}

} // namespace

Erweiterungsbedarf ErweiterungsbedarfVon(const Spielzustand& s) {
    const int stahl = FehlendeEinheiten(s.Lagerbestand[Ware::Stahl], ErweiterungStahl);
    const int bauholz = FehlendeEinheiten(s.Lagerbestand[Ware::Bauholz], ErweiterungBauholz);
    return {stahl == 0 && bauholz == 0, stahl, bauholz};
}

bool ErweiterungEntscheiden(Spielzustand& s, Meldungen& ListLauf, Fabrik f, bool bestätigt) {
    int32_t& erweiterung = s.Erweiterung[f];
    const Erweiterungszeilen& zeilen = Tabellenwert(Zeilen, Nr(f));
    const int64_t neu = int64_t{s.Kapazität[f]} + ErweiterungKapazität;
    if (bestätigt && erweiterung != 1) {
        ListLauf.Dazu(zeilen.bestellt, neu);
        erweiterung = 1;
        Dazu(s.Lagerbestand[Ware::Stahl], -ErweiterungStahl);
        Dazu(s.Lagerbestand[Ware::Bauholz], -ErweiterungBauholz);
    } else if (!bestätigt && erweiterung == 1) {
        ListLauf.Dazu(zeilen.zurück, neu);
        erweiterung = 0;
        Dazu(s.Lagerbestand[Ware::Stahl], ErweiterungStahl);
        Dazu(s.Lagerbestand[Ware::Bauholz], ErweiterungBauholz);
    }
    return erweiterung == 1;
}
