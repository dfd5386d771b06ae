#!/usr/bin/env bash
# Builds the turn-end benchmark in an optimised build of its own and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/pakete.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCHMARK=ON -DTARVO_TESTS=OFF
cmake --build build-bench --target bench_rundenende -j"$(nproc)"
exec ./build-bench/bench/bench_rundenende "$@"
