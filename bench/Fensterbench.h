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

// Forgets every picture read so far, as a new process starts.
void WieNeuGestartet();

// Runs the benchmarks of the program offscreen in a scratch program folder of their own; vorher runs
// once the application and the folder exist.
int FensterbenchmarksAusführen(int argc, char** argv, const std::function<void()>& vorher = {});
