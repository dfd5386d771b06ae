// How long the rules of one turn end take: 200 turn ends on the largest map of the catalogue, with
// standing orders of every kind, recruits and ships every turn, bonds, and the enemies at war.

#include "main/Rundenende.h"
#include "forms/Programmordner.h"
#include "forms/Zufall.h"
#include "main/Fensterdienste.h"
#include "services/Meldungen.h"
#include "shell/Kartenleser.h"
#include "shell/Spielstarten.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr int Rundenenden = 200;

// The number of the largest playable map.
int GrößteKarte(const Kartenkatalog& katalog) {
    int beste = 0;
    int64_t felder = 0;
    for (int n = 1; n <= katalog.KartenZählen(); ++n) {
        const Kartenprüfung p = katalog.KarteNachNummer(n);
        if (!p || !MarkenVon(*p.Gelesen).Spielbar()) continue;
        const int64_t f = int64_t{p.Gelesen->Breite} * p.Gelesen->Höhe;
        if (f > felder) {
            felder = f;
            beste = n;
        }
    }
    if (beste == 0) throw std::runtime_error("no playable map in karten.lst");
    return beste;
}

void Betriebsam(Spielzustand& s) {
    s.Geld = 1'500'000'000; // enough to pay the growing army for 200 turns
    for (Fabrikprodukt p : Alle<Fabrikprodukt>()) s.Fabrikproduktion[p] = 2;
    for (Fertigware f : Alle<Fertigware>()) {
        s.FKauf[f] = 3;
        s.FVerkauf[f] = 2;
    }
    for (Rohware n : Alle<Rohware>()) {
        s.NKauf[n] = 3;
        s.NVerkauf[n] = 2;
    }
    for (Arbeitergruppe g : Alle<Arbeitergruppe>()) s.Rohstoffarbeiter[g] += 4;
    for (Transportgut g : Alle<Transportgut>()) s.Transport[g] = 3;
}

void Bestellen(Spielzustand& s) {
    for (int familie = 0; familie < 8; ++familie) s.Einheitenausbildung[EinheitVon(familie, 0)] = 1;
    s.Arbeiterausbildung[Ausbildungsstufe::UngelernteArbeiter] = 2;
    s.Rohstoffarbeiterausbildung[Arbeitergruppe::Förster] = 1;
    s.Schiffbau[Schiffstyp::Fregatten] = 1;
    s.Schiffbau[Schiffstyp::Frachter] = 1;
    s.Erweiterung[Fabrik::Stahlwerk] = 1;
    s.Anleihen[1 + s.Runde % 5] += 10000;
}

void BM_Rundenende(benchmark::State& state) {
    const auto ordner = std::filesystem::temp_directory_path() / "tarvo-bench";
    std::filesystem::create_directories(ordner);
    forms::ProgrammordnerSetzen(ordner);
    const auto katalog = KatalogLesen(std::filesystem::path(TARVO_PROGRAMMORDNER) / "karten.lst");
    if (!katalog) throw std::runtime_error("karten.lst missing: build the target katalogdaten");
    const int karte = GrößteKarte(*katalog);

    Spielzustand s;
    Laufzeit l;
    Meldungen ListLauf;
    OhneFenster fenster;
    forms::Uhrzufall zufall(2024);
    Rundenkontext k{s, l, zufall, ListLauf, fenster};
    auto beginnen = [&] {
        s = Spielzustand{};
        NeuesSpielStartwerte(s, l, zufall);
        KarteEinlesen(s, *katalog, karte);
        SpielBeginnenRegeln(s);
        Betriebsam(s);
        for (const char* name : {"kurse1.lst", "kurse2.lst", "kurse3.lst", "kurse4.lst", "kurse5.lst"})
            forms::Löschen(forms::Datei(name));
    };
    int64_t gespielt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beginnen();
        state.ResumeTiming();
        for (int i = 0; i < Rundenenden; ++i) {
            Bestellen(s);
            RundeBeenden(k);
            ListLauf.Leeren();
            ++gespielt;
            // The enemies may fight each other out of the game; a new game goes on on the same map.
            if (s.Spielstatus == Spielstand::Vorbei) {
                state.PauseTiming();
                beginnen();
                state.ResumeTiming();
            }
        }
    }
    state.counters["Rundenende"] = benchmark::Counter(
        static_cast<double>(gespielt), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(ordner);
}

} // namespace

BENCHMARK(BM_Rundenende)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
