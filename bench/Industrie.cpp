// How long the industry's windows take, offscreen with the built pictures: opening the overview,
// the sawmill and the warehouse (start-up, pictures, closing), and one move of a sawmill slider that
// is stepped down, booked and shown in the labels of the main window and the overview.

#include "Fensterbench.h"

#include "forms/Register.h"
#include "industry/frmIndustrie.h"
#include "industry/frmLagerhaus.h"
#include "industry/frmSägewerk.h"
#include "main/frmHaupt.h"
#include "platform/Zufall.h"
#include "state/Feldwert.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "state/Startwerte.h"

#include <benchmark/benchmark.h>

namespace {

// A new game on a small map of own land with its capital, the main window loaded behind.
void NeuesSpiel() {
    forms::AlleEntladen();
    Spielzustand s;
    plattform::Uhrzufall zufall(7);
    NeuesSpielStartwerte(s, laufzeit(), zufall);
    KarteBemessen(s, 15, 10);
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 10; ++y) s.Kartenfelder[x][y] = FeldwertBilden({0, Feldart::Land, 0});
    s.Kartenfelder[8][5] = FeldwertBilden({0, Feldart::Hauptstadt, 0});
    spiel() = s;
    laufzeit().Plattform = 2;
    forms::Load<frmHaupt>();
}

template <class F> void Öffnen(benchmark::State& state) {
    NeuesSpiel();
    if constexpr (!std::is_same_v<F, frmIndustrie>) forms::Show<frmIndustrie>();
    FensterÖffnenUndSchließen<F>(state);
    forms::AlleEntladen();
}

void Industrie(benchmark::State& state) {
    Öffnen<frmIndustrie>(state);
}
void Sägewerk(benchmark::State& state) {
    Öffnen<frmSägewerk>(state);
}
void Lagerhaus(benchmark::State& state) {
    Öffnen<frmLagerhaus>(state);
}

void Reglerzug(benchmark::State& state) {
    NeuesSpiel();
    forms::Show<frmIndustrie>();
    // Labour for one unit only: every move up to 2 is stepped back to 1 with the labour line.
    spiel().VerfügbareArbeitskräfte = 3;
    auto* säge = forms::Show<frmSägewerk>();
    auto* regler = static_cast<QSlider*>(säge->Slider[0]);
    int zug = 0;
    for (auto _ : state) regler->setValue(++zug % 2 == 0 ? 0 : 2);
    forms::AlleEntladen();
}

BENCHMARK(Industrie)->Unit(benchmark::kMillisecond);
BENCHMARK(Sägewerk)->Unit(benchmark::kMillisecond);
BENCHMARK(Lagerhaus)->Unit(benchmark::kMillisecond);
BENCHMARK(Reglerzug)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchmarksAusführen(argc, argv);
}
