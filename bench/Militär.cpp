// How long the garrison and the shipyard take: a recruiting move with the order keeping that
// follows it, an escort move, and opening and closing each window, offscreen with the built pictures.

#include "Fensterbench.h"

#include "forms/Register.h"
#include "military/frmGarnison.h"
#include "military/frmSchiffswerft.h"
#include "platform/Zufall.h"
#include "services/Meldungen.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <benchmark/benchmark.h>

namespace {

void NeuesSpiel() {
    spiel() = Spielzustand{};
    laufzeit() = Laufzeit{};
    laufzeit().Plattform = 2;
    plattform::Uhrzufall zufall(2024);
    NeuesSpielStartwerte(spiel(), laufzeit(), zufall);
    // Enough of everything for ten of each unit, and a crowd to keep in order.
    spiel().Arbeiter.Füllen(400);
    spiel().VerfügbareArbeitskräfte = 4000;
    spiel().Lagerbestand.Füllen(1000);
    spiel().Einheiten.Füllen(40);
}

void Schließen() {
    forms::AlleEntladen();
    meldungen().Leeren();
}

void Rekrutierungszug(benchmark::State& state) {
    NeuesSpiel();
    frmGarnison* g = forms::Show<frmGarnison>();
    forms::Auftragsregler* regler = g->SliderEinheit[Einheitentyp::Husaren];
    int wert = 0;
    for (auto _ : state) {
        wert = wert == 5 ? 0 : 5; // up and back: each move books and queues a line
        regler->setValue(wert);
        meldungen().Leeren();
    }
    Schließen();
}
BENCHMARK(Rekrutierungszug)->Unit(benchmark::kMicrosecond);

void Geleitzug(benchmark::State& state) {
    NeuesSpiel();
    spiel().Schiffe[Schiffstyp::Handelsschiffe] = 20;
    spiel().Schiffe[Schiffstyp::Fregatten] = 10;
    frmSchiffswerft* w = forms::Show<frmSchiffswerft>();
    int wert = 0;
    for (auto _ : state) {
        wert = wert == 6 ? 0 : 6;
        w->Slider[0]->setValue(wert);
        meldungen().Leeren();
    }
    Schließen();
}
BENCHMARK(Geleitzug)->Unit(benchmark::kMicrosecond);

template <class F> void ÖffnenUndSchließen(benchmark::State& state) {
    NeuesSpiel();
    FensterÖffnenUndSchließen<F>(state);
    Schließen();
}
BENCHMARK(ÖffnenUndSchließen<frmGarnison>)->Name("GarnisonÖffnenUndSchließen")->Unit(benchmark::kMillisecond);
BENCHMARK(ÖffnenUndSchließen<frmSchiffswerft>)
    ->Name("SchiffswerftÖffnenUndSchließen")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchmarksAusführen(argc, argv);
}
