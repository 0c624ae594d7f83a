#!/usr/bin/env bash
# Builds veszt in Release and runs the benchmark. Usage: bench/run.sh [runs] [web]
# With "web", the WebAssembly build (build-web, made with emscripten) is timed
# under node beside the native program.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2 --target veszt meres >/dev/null
masik=()
if [ "${2:-}" = web ]; then
  emcmake cmake -S . -B build-web >/dev/null && cmake --build build-web -j2 --target veszt >/dev/null
  masik=("$PWD/build-web/veszt")
fi
build-release/meres build-release/veszt "${TMPDIR:-/tmp}/veszt-meres" "${1:-5}" "${masik[@]}"
