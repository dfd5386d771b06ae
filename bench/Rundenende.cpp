// How long the rules of one turn end take: 200 turn ends of the busy game on the largest map, with
// the trade book's record of each turn and, for comparison, with the record switched off.

#include "Betriebsspiel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rundenenden = 200;

void Spielen(benchmark::State& state, bool mitHandelsbuch) {
    Betriebsspiel spiel;
    const auto beginnen = [&] {
        spiel.Beginnen();
        spiel.s.HandelsbuchSpeichern = mitHandelsbuch ? 0 : 1;
    };
    int64_t gespielt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beginnen();
        state.ResumeTiming();
        for (int i = 0; i < Rundenenden; ++i) {
            const bool weiter = spiel.Rundenende();
            spiel.ListLauf.Leeren();
            ++gespielt;
            if (!weiter) {
                state.PauseTiming();
                beginnen();
                state.ResumeTiming();
            }
        }
    }
    state.counters["Rundenende"] = benchmark::Counter(
        static_cast<double>(gespielt), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Rundenende(benchmark::State& state) {
    Spielen(state, true);
}

void BM_RundenendeOhneHandelsbuch(benchmark::State& state) {
    Spielen(state, false);
}

} // namespace

BENCHMARK(BM_Rundenende)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RundenendeOhneHandelsbuch)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
