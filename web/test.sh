#!/usr/bin/env bash
# The web edition's tests: builds the WebAssembly edition (build-web), runs the
# golden cases against its console program (node build-web/veszt.js) with the
# native golden runner, then the engine's API tests under node and the page's
# tests in headless chromium. Needs emscripten, chromium, node and npm, and the
# native build (build/) for the golden runner.
set -euo pipefail
cd "$(dirname "$0")/.."

emcmake cmake -S . -B build-web >/dev/null
cmake --build build-web -j2
if [ ! -x build/tests/golden_test ]; then
  cmake -S . -B build -DBUILD_TESTING=ON >/dev/null && cmake --build build -j2 --target golden_test veszt
fi

echo "== golden cases against the WebAssembly program under node"
VESZT_PROGRAM="$PWD/build-web/veszt" build/tests/golden_test --gtest_brief=1

# The run's edges as natively: report files, closed and redirected consoles, the
# wait on a pipe and on a terminal, signals while the report is written, pipes
# named as input or report, an input past what 2 GiB of memory holds, the modes
# on the inputs that once took minutes. Job control (Ctrl+Z, fg) during the
# wait is the native program's alone.
echo "== the run's edges under node"
if [ ! -x build/tests/futas_test ] || [ ! -x build/tests/ellenseges_test ]; then
  cmake --build build -j2 --target futas_test ellenseges_test
fi
VESZT_PROGRAM="$PWD/build-web/veszt" build/tests/futas_test --gtest_brief=1 --gtest_filter='-Munkavezerles.*'
VESZT_PROGRAM="$PWD/build-web/veszt" build/tests/ellenseges_test --gtest_brief=1 \
  --gtest_filter='*InterruptedReport*:*VerdictComesBefore*:*InputPastTwoGibibytes*:*OnceTookMinutes*'

echo "== the engine's API and the page in chromium"
cd web
npm ci --no-audit --no-fund
# One file at a time: two headless browsers at once on a small machine make
# the large-input test's "the page keeps answering" measure the other browser.
node --test --test-concurrency=1 tests/

echo "== the zip holds the page"
unzip -l ../build-web/veszt-web-*.zip | grep ' web/index.html$' >/dev/null
unzip -l ../build-web/veszt-web-*.zip | grep ' web/README.txt$' >/dev/null
