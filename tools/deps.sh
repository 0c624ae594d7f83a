#!/usr/bin/env bash
# Installs the Debian packages a task needs that this machine lacks, and
# nothing when all are there. Usage: tools/deps.sh run|test|web|ci
#   run   build and run the program (a C++ compiler, CMake, make)
#   test  and the unit tests (GoogleTest; python3 runs the CodeRunner template)
#   web   and the web edition with its tests (emscripten, chromium, node, npm)
#   ci    and all that .ci/run does besides: the sanitizers and the fuzzer
#         (clang), the Windows build under wine, the packages
set -euo pipefail
case "${1:-run}" in
  run) kell=(g++ cmake make) ;;
  test) kell=(g++ cmake make libgtest-dev python3) ;;
  web) kell=(g++ cmake make libgtest-dev python3 emscripten chromium unzip) ;;
  ci) kell=(g++ cmake make libgtest-dev python3 emscripten chromium unzip clang libclang-rt-14-dev dpkg-dev
            g++-mingw-w64-x86-64-posix wine wine64) ;;
  *) echo "usage: tools/deps.sh run|test|web|ci" >&2; exit 2 ;;
esac
hianyzik=()
for csomag in "${kell[@]}"; do
  dpkg -s "$csomag" >/dev/null 2>&1 || hianyzik+=("$csomag")
done
if [ "${1:-run}" = web ] || [ "${1:-run}" = ci ]; then
  # node may come from elsewhere than Debian, with its own npm.
  command -v node >/dev/null || hianyzik+=(nodejs)
  command -v npm >/dev/null || hianyzik+=(npm)
fi
[ ${#hianyzik[@]} -eq 0 ] && exit 0
rendszergazda=()
[ "$(id -u)" -eq 0 ] || rendszergazda=(sudo)
"${rendszergazda[@]}" apt-get update
"${rendszergazda[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${hianyzik[@]}"
