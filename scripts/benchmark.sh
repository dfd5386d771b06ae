#!/usr/bin/env bash
# Builds the benchmarks in an optimised build of their own and runs them: the turn end, then saving
# and loading.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/pakete.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCHMARK=ON -DTARVO_TESTS=OFF
cmake --build build-bench --target bench_rundenende bench_spielstand -j"$(nproc)"
./build-bench/bench/bench_rundenende "$@"
exec ./build-bench/bench/bench_spielstand "$@"
