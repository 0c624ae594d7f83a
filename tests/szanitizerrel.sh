#!/bin/sh
# A build with the user's own sanitizer flags must make a program that starts:
# configures and builds veszt alone with -fsanitize=address in folder $2 from
# the sources in $1, then asks it for its version.
set -eu
rm -rf "$2"
cmake -S "$1" -B "$2" -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS=-fsanitize=address >/dev/null
cmake --build "$2" -j2 --target veszt >/dev/null
ASAN_OPTIONS=detect_leaks=0 "$2/veszt" --version
