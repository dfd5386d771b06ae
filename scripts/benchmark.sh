#!/usr/bin/env bash
# Builds the benchmarks (start to the menu, the map window's opening, turn end, saving and loading,
# industry windows, tutorial page steps, training orders and workforce windows, trade windows, garrison
# and shipyard) in an optimised build of their own and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/pakete.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCHMARK=ON -DTARVO_TESTS=OFF
cmake --build build-bench --target bench_rundenende bench_spielstand bench_industrie bench_tutorial \
    bench_ausbildung bench_handel bench_militaer bench_start bench_karte -j4
./build-bench/bench/bench_start
./build-bench/bench/bench_karte
./build-bench/bench/bench_tutorial
./build-bench/bench/bench_industrie
./build-bench/bench/bench_ausbildung
./build-bench/bench/bench_handel
./build-bench/bench/bench_militaer
./build-bench/bench/bench_spielstand
exec ./build-bench/bench/bench_rundenende "$@"
