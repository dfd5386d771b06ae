#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, when any is missing.
set -euo pipefail

pakete=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation xvfb xauth
)

fehlen=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlen+=("$p")
done
[ ${#fehlen[@]} -eq 0 ] && exit 0

echo "Installiere: ${fehlen[*]}"
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlen[@]}"
