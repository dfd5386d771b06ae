// How long the start takes up to the main menu, offscreen in a scratch program folder: the splash
// with its checks (required files, the picture container's directory, the company list, the working
// files) and the menu with its pictures. Every run starts as a new process would, with no picture
// read before.

#include "Fensterbench.h"

#include "forms/Register.h"
#include "shell/Start.h"
#include "shell/frmMenü.h"
#include "shell/frmStart.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StartBisMenü(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        WieNeuGestartet();
        state.ResumeTiming();
        Main();
        forms::IfLoaded<frmStart>()->Timer_Timer();
        frmMenü* menü = forms::IfLoaded<frmMenü>();
        if (!menü || !menü->isVisible()) {
            state.SkipWithError("the menu did not open");
            break;
        }
        state.PauseTiming();
        menü->MenüWeiter = 1; // closed without the closing window
        forms::AlleEntladen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBisMenü)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchmarksAusführen(argc, argv);
}
