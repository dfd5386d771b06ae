#pragma once
// What the window benchmarks share: a window opened and closed as the registry does it, destroyed
// at once as after the closing handler, and a main that runs them offscreen on the game's window layer.

#include "forms/Register.h"

#include <benchmark/benchmark.h>

#include <functional>

template <class F> void FensterÖffnenUndSchließen(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(forms::Show<F>());
        forms::Unload<F>();
        forms::Aufräumen();
    }
}

// Runs the benchmarks of the program offscreen; vorher runs once the application exists.
int FensterbenchmarksAusführen(int argc, char** argv, const std::function<void()>& vorher = {});
