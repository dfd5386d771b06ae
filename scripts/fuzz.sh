#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer in build-fuzz/ and runs each of them for
# the given number of runs (default 10^6), at most TARVO_FUZZ_SEKUNDEN seconds each (default 600).
# Seeds come from the built program folder (build/Tarvo, or TARVO_PROGRAMMORDNER), which is built
# first when it is missing. Findings land in build-fuzz/funde/<target>/, logs in build-fuzz/.
#   scripts/fuzz.sh [runs] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-1000000}
[ $# -gt 0 ] && shift
sekunden=${TARVO_FUZZ_SEKUNDEN:-600}
ordner=${TARVO_PROGRAMMORDNER:-build/Tarvo}

if [ ! -f "$ordner/Tarvo.lumo" ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target programmordner -j4
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARVO_FUZZ=ON -DTARVO_TESTS=OFF
cmake --build build-fuzz --target fuzz_alle -j4

korpus=build-fuzz/korpus
./build-fuzz/fuzz/fuzz_saat "$ordner" "$korpus"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
fehler=0
while read -r name maxlen saat; do
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$name"; then continue; fi
    mkdir -p "$korpus/$name" "build-fuzz/funde/$name"
    for datei in $saat; do cp "$ordner/$datei" "$korpus/$name/"; done
    echo "== $name"
    if ! "./build-fuzz/fuzz/fuzz_$name" "$korpus/$name" -runs="$runs" -max_total_time="$sekunden" \
        -max_len="$maxlen" -artifact_prefix="build-fuzz/funde/$name/" -print_final_stats=1 \
        >"build-fuzz/$name.log" 2>&1; then
        fehler=1
        echo "   Fund, siehe build-fuzz/$name.log und build-fuzz/funde/$name/"
    fi
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "build-fuzz/$name.log" | tail -2 | sed 's/^/   /'
done <build-fuzz/fuzz/ziele.txt
exit $fehler
