#!/usr/bin/env bash
# The folders of src/ as layers, bottom first: a file may include headers of its own folder and of the
# folders below it, never of one above. The tutorial is a program of its own on the lowest three.
set -euo pipefail
cd "$(dirname "$0")/.."

schichten=(platform state resources services forms map trade industry workforce military savegame shell main)
declare -A erlaubt
unten=""
for s in "${schichten[@]}"; do
    erlaubt[$s]="$unten $s"
    unten="$unten $s"
done
erlaubt[tutorial]="platform resources forms tutorial"

fehler=0
for ordner in src/*/; do
    ordner=$(basename "$ordner")
    [ -n "${erlaubt[$ordner]+x}" ] || { echo "schichten: src/$ordner steht in keiner Schicht"; fehler=1; continue; }
    while IFS=: read -r datei _ ziel; do
        ziel=${ziel#*\"}
        ziel=${ziel%%/*}
        [[ " ${erlaubt[$ordner]} " == *" $ziel "* ]] && continue
        echo "schichten: $datei bindet $ziel/ ein, das über src/$ordner liegt"
        fehler=1
    done < <(grep -rnE '^#include "[a-z]+/' "src/$ordner" || true)
done
exit $fehler
