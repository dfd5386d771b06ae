// How long a page step of the tutorial takes: 63 steps forward and 63 back through the pages of
// the built Tutorial.lumo, each making its page and reading its pictures anew. Measured is the wall
// time, what the player waits for: the pictures are decoded on helper threads, whose time the main
// thread's CPU time would leave out.

#include "tutorial/Tutorial.h"
#include "Arbeitsordner.h"
#include "tutorial/Seite.h"
#include "tutorial/frmHaupt.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void Blättern(benchmark::State& state) {
    auto rahmen = tutorial::Main();
    if (!rahmen) {
        state.SkipWithError("Tutorial.lumo fehlt im Programmordner");
        return;
    }
    for (auto _ : state) {
        rahmen->lblTutorial_Click();
        for (int i = 0; i < 63; ++i) rahmen->imgWeiter_Click();
        for (int i = 0; i < 63; ++i) rahmen->imgZurück_Click();
        rahmen->lblZzM_Click();
        benchmark::DoNotOptimize(rahmen->OffeneSeiten());
    }
    state.counters["Schritt"] = benchmark::Counter(state.iterations() * 126.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Blättern)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Arbeitsordner ordner;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
