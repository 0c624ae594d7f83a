#!/usr/bin/env bash
# Gradescope runs this once, as root, when it builds the autograder's image
# (doc/eredmeny.md). A zip that holds the program (veszt, the statically
# linked Linux build) needs nothing; one that holds the sources instead
# (forras/) has them built here.
set -eu
forras=${VESZT_AUTOGRADER:-/autograder}/source
if [ -x "$forras/veszt" ]; then
  exit 0
fi
if [ ! -f "$forras/forras/CMakeLists.txt" ]; then
  echo "setup.sh: neither $forras/veszt nor $forras/forras/CMakeLists.txt is in the autograder zip" >&2
  exit 1
fi
apt-get install -y --no-install-recommends g++ cmake make
cmake -S "$forras/forras" -B "$forras/epites" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$forras/epites" --target veszt -j2
cp "$forras/epites/veszt" "$forras/veszt"
