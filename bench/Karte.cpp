// How long the map window takes on Alte Welt (120 x 90), offscreen: the first opening in a process,
// with the main window up and no tile read before, up to its tiles drawn, against a later opening in
// the same process.

#include "Arbeitsordner.h"
#include "Fensterbench.h"

#include "forms/Register.h"
#include "main/frmHaupt.h"
#include "map/frmKarte.h"
#include "platform/Zufall.h"
#include "shell/Kartenleser.h"
#include "shell/Spielstarten.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// A new game on Alte Welt with the main window behind the map window.
void AlteWelt() {
    forms::AlleEntladen();
    const auto katalog = KatalogLesen(GebauterProgrammordner() / "karten.lst");
    if (!katalog) throw std::runtime_error("karten.lst missing");
    Spielzustand s;
    plattform::Uhrzufall zufall(2024);
    NeuesSpielStartwerte(s, laufzeit(), zufall);
    if (!KarteEinlesen(s, *katalog, "Alte Welt").Gelesen()) throw std::runtime_error("no Alte Welt");
    SpielBeginnenRegeln(s);
    if (s.ScrollSchritt == 0) s.ScrollSchritt = 960;
    spiel() = std::move(s);
    laufzeit().Plattform = 2;
    forms::Load<frmHaupt>();
}

// Opens the window, draws it with its tiles and closes it.
void Öffnen() {
    frmKarte* karte = forms::Show<frmKarte>();
    benchmark::DoNotOptimize(karte->grab());
    forms::Unload<frmKarte>();
    forms::Aufräumen();
}

void BM_KarteErstesÖffnen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        forms::AlleEntladen();
        WieNeuGestartet();
        AlteWelt();
        state.ResumeTiming();
        Öffnen();
    }
    forms::AlleEntladen();
}

void BM_KarteSpäteresÖffnen(benchmark::State& state) {
    AlteWelt();
    Öffnen();
    for (auto _ : state) Öffnen();
    forms::AlleEntladen();
}

BENCHMARK(BM_KarteErstesÖffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KarteSpäteresÖffnen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchmarksAusführen(argc, argv);
}
