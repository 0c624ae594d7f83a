#!/usr/bin/env bash
# Builds veszt in Release and runs the benchmark. Usage: bench/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2 --target veszt meres >/dev/null
build-release/meres build-release/veszt "${TMPDIR:-/tmp}/veszt-meres" "${1:-5}"
