#!/usr/bin/env bash
# Builds veszt in Release and runs the benchmark. Usage: bench/run.sh [runs] [web | PROGRAM]
# With "web", the WebAssembly build (build-web, made with emscripten) is timed
# under node beside the native program; with the path of another veszt (an
# older build, say), that one is.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2 --target veszt meres felbontas_meres >/dev/null
masik=()
if [ "${2:-}" = web ]; then
  emcmake cmake -S . -B build-web >/dev/null && cmake --build build-web -j2 --target veszt >/dev/null
  masik=("$PWD/build-web/veszt")
elif [ -n "${2:-}" ]; then
  masik=("$(realpath "$2")")
fi
build-release/meres build-release/veszt "${TMPDIR:-/tmp}/veszt-meres" "${1:-5}" "${masik[@]}"
# The 3NF synthesis of --felbont: 60 attributes, 60 dependencies (target: under 10 ms).
build-release/felbontas_meres "${1:-5}"
