// How long the rules of one turn end take: 200 turn ends of the busy game on the largest map.

#include "Betriebsspiel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rundenenden = 200;

void BM_Rundenende(benchmark::State& state) {
    Betriebsspiel spiel;
    int64_t gespielt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        spiel.Beginnen();
        state.ResumeTiming();
        for (int i = 0; i < Rundenenden; ++i) {
            const bool weiter = spiel.Rundenende();
            spiel.ListLauf.Leeren();
            ++gespielt;
            if (!weiter) {
                state.PauseTiming();
                spiel.Beginnen();
                state.ResumeTiming();
            }
        }
    }
    state.counters["Rundenende"] = benchmark::Counter(
        static_cast<double>(gespielt), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Rundenende)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
