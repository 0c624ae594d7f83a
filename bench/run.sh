#!/usr/bin/env bash
# Builds veszt in Release and runs the benchmark. Usage: bench/run.sh [runs] [web | lap | PROGRAM]
# With "web", the WebAssembly build (build-web, made with emscripten) is timed
# under node beside the native program; with "lap", the web page in headless
# chromium too (click to verdict, bench/lap.mjs); with the path of another
# veszt (an older build, say), that one is.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2 --target veszt meres feladat_meres felbontas_meres >/dev/null
masik=()
if [ "${2:-}" = lap ]; then
  emcmake cmake -S . -B build-web >/dev/null
elif [ "${2:-}" = web ]; then
  emcmake cmake -S . -B build-web >/dev/null && cmake --build build-web -j2 --target veszt >/dev/null
  masik=("$PWD/build-web/veszt")
elif [ -n "${2:-}" ]; then
  masik=("$(realpath "$2")")
fi
build-release/meres build-release/veszt "${TMPDIR:-/tmp}/veszt-meres" "${1:-5}" "${masik[@]}"
# The 3NF synthesis of --felbont: 60 attributes, 60 dependencies (target: under 10 ms).
build-release/felbontas_meres "${1:-5}"
echo "== --feladat"
build-release/feladat_meres 50
if [ "${2:-}" = lap ]; then
  cmake --build build-web -j2 >/dev/null
  (cd web && npm ci --no-audit --no-fund >/dev/null)
  echo "== the page: click to verdict against the native program's CPU time"
  m="${TMPDIR:-/tmp}/veszt-meres"
  # The page's bundled classroom example, 8: 40 attributes x 100 dependencies,
  # 2: 6,000 rows x 31 attributes, 7: 6,000 rows x 60
  node bench/lap.mjs build-release/veszt "${1:-5}" examples/hallgato.txt "$m/8-be.txt" "$m/2-be.txt" "$m/7-be.txt"
fi
