#!/usr/bin/env bash
# Runs a Windows program under wine in the build's own wine prefix, quietly.
# CTest starts the prefix's server once (see tests/CMakeLists.txt), so that no
# helper process of wine holds CTest's output pipes open.
export WINEPREFIX=${WINEPREFIX:-$PWD/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
