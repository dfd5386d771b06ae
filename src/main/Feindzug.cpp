#include "main/Feindzug.h"

#include "main/Angriffe.h"
#include "main/Spielende.h"
#include "platform/Zufall.h"
#include "services/Sättigung.h"

#include <algorithm>
#include <cmath>

namespace {

// A draw that hits a party that cannot be chosen is drawn again. In any game the player's share ends
// it soon; the cap only keeps a damaged state (no party left to choose) from hanging the turn end.
constexpr int Höchstversuche = 1000;

// The party whose share of 1..100 holds r, counting from party `von`, or -1 beyond the last share.
// The running total is rounded to a whole number after every party missed.
int Getroffen(const Reihe<int64_t, 0, 5>& gewichte, double anteil, int von, int r) {
    double C = 0;
    for (int i = von; i <= 5; ++i) {
        const double bis = static_cast<double>(gewichte[i]) * anteil + C;
        if (bis >= r) return i;
        C = std::nearbyint(bis);
    }
    return -1;
}

int Wurf(plattform::Zufall& zufall) {
    return zufall.Ziehen(100, 1);
}

} // namespace

void FeindeWachsen(Spielzustand& s, plattform::Zufall& zufall) {
    for (Feind e : Alle<Feind>()) {
        if (Wurf(zufall) < 11)
            for (int familie = 0; familie < 8; ++familie)
                Dazu(s.Feindeinheiten[EinheitVon(familie, 0)][e], 1);
        if (Wurf(zufall) < 7) {
            Dazu(s.Feindschiffe[Kriegsschiffstyp::Fregatten][e], 1);
            Dazu(s.Feindschiffe[Kriegsschiffstyp::Linienschiffe][e], 1);
        }
    }
}

Reihe<int64_t, 0, 5> Schlachtgewichte(const Reihe<Rundenzähler, 0, 5>& verlauf) {
    Reihe<int64_t, 0, 5> gewichte;
    for (int i = 0; i <= 5; ++i) {
        int64_t summe = 0;
        for (int16_t n : verlauf[i]) summe += n;
        // A damaged save's negative counts must not make the total 0 or less.
        gewichte[i] = 12 * std::max<int64_t>(summe, 0) + 17;
    }
    return gewichte;
}

void NächsteSchlachtZiehen(Spielzustand& s, plattform::Zufall& zufall, const Reihe<int64_t, 0, 5>& gewichte,
                           int teiler, int16_t& feind, int16_t& gegner) {
    int64_t gesamt = 0;
    for (int64_t g : gewichte) gesamt += g;
    if (static_cast<double>(gesamt) / teiler < Wurf(zufall)) {
        feind = -1;
        return;
    }
    const double anteil = 100.0 / static_cast<double>(gesamt);

    for (int versuch = 0; versuch < Höchstversuche; ++versuch) {
        const int i = Getroffen(gewichte, anteil, 1, Wurf(zufall));
        if (i < 0) break; // the player's share: the attacker stays as it was
        if (s.FeindAktiv[i] == 0) continue;
        feind = static_cast<int16_t>(i);
        break;
    }

    for (int versuch = 0; versuch < Höchstversuche; ++versuch) {
        const int i = Getroffen(gewichte, anteil, 0, Wurf(zufall));
        if (i < 0) break;
        if (i == feind) continue;
        if (i == ParteiSpieler) {
            // Before turn 25 the player is not attacked: the defender stays as it was.
            if (s.Runde >= 25) gegner = 0;
            break;
        }
        if (s.FeindAktiv[i] == 0) continue;
        gegner = static_cast<int16_t>(i);
        break;
    }
}

void FeindZug(Rundenkontext& k) {
    Spielzustand& s = k.s;
    FeindeWachsen(s, k.zufall);
    if (s.Runde == 20) {
        s.FeindstärkeMilitär = 75;
        s.FeindstärkeSchiffe = 75;
    }
    if (s.Runde < 20) return;

    // The slots only ever name an enemy as attacker; the set-up refuses a pair that cannot fight.
    if (s.SchlachtFeindMilitär >= 1)
        LandschlachtAusführen(k, s.SchlachtFeindMilitär, s.SchlachtGegnerMilitär);
    SpielendePrüfen(k, s.SchlachtFeindMilitär, s.SchlachtGegnerMilitär);
    if (s.Spielstatus == Spielstand::Vorbei) return;

    // Both weights before the naval battle, which counts into its history.
    const auto land = Schlachtgewichte(s.KampfverlaufMilitär);
    const auto see = Schlachtgewichte(s.KampfverlaufSchiffe);
    NächsteSchlachtZiehen(s, k.zufall, land, 10, s.SchlachtFeindMilitär, s.SchlachtGegnerMilitär);

    if (s.SchlachtFeindSchiffe >= 1) SeeschlachtAusführen(k, s.SchlachtFeindSchiffe, s.SchlachtGegnerSchiffe);
    SpielendePrüfen(k, s.SchlachtFeindSchiffe, s.SchlachtGegnerSchiffe);
    NächsteSchlachtZiehen(s, k.zufall, see, 15, s.SchlachtFeindSchiffe, s.SchlachtGegnerSchiffe);
}

void KampfverlaufAltern(Spielzustand& s) {
    for (auto* verlauf : {&s.KampfverlaufMilitär, &s.KampfverlaufSchiffe})
        for (Rundenzähler& zähler : *verlauf) {
            std::copy_backward(zähler.begin(), zähler.end() - 1, zähler.end());
            zähler[1] = 0;
        }
}
