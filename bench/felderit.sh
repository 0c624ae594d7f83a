#!/usr/bin/env bash
# The search for minimal dependencies (--peldany TABLE --felderit) on real
# tables: airports.csv (3,376 x 7), movies.json (3,201 x 16) and
# flights-200k.json (200,000 rows) of the npm package vega-datasets, installed
# under bench/peldany with its own package-lock.json. The JSON files become
# CSV (bench/peldany/csvbe.mjs). For each table: the median wall time of the
# whole run (reading the CSV included) over the runs, the dependencies found
# (kept in $TMPDIR/veszt-felderit/TABLE.txt), and bench/felderit_meres's
# second opinion: each dependency found holds in the whole table and is
# minimal, and on 20 samples the search agrees with trying every left side.
# Targets: airports and movies under 1 s each, 200,000 rows under 10 s.
# Usage: bench/felderit.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
futas=${1:-5}
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2 --target veszt felderit_meres >/dev/null
(cd bench/peldany && npm ci --no-audit --no-fund >/dev/null)
adat=bench/peldany/node_modules/vega-datasets/data
mappa="${TMPDIR:-/tmp}/veszt-felderit"
mkdir -p "$mappa"
cp "$adat/airports.csv" "$mappa/airports.csv"
node bench/peldany/csvbe.mjs "$adat/movies.json" "$mappa/movies.csv"
node bench/peldany/csvbe.mjs "$adat/flights-200k.json" "$mappa/flights-200k.csv"

for t in airports movies flights-200k; do
  idok=()
  for ((i = 0; i < futas; ++i)); do
    eleje=$(date +%s.%N)
    build-release/veszt --peldany "$mappa/$t.csv" --felderit >"$mappa/$t.txt"
    vege=$(date +%s.%N)
    idok+=("$(echo "$vege - $eleje" | bc)")
  done
  median=$(printf '%s\n' "${idok[@]}" | sort -n | sed -n "$(((futas + 1) / 2))p")
  printf '%s: median %.3f s over %d runs; %s\n' "$t" "$median" "$futas" "$(sed -n 2p "$mappa/$t.txt")"
done
build-release/felderit_meres "$mappa/airports.csv" 20 40 7
build-release/felderit_meres "$mappa/movies.csv" 20 40 12
build-release/felderit_meres "$mappa/flights-200k.csv" 20 400 3
