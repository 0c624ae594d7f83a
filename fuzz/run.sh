#!/usr/bin/env bash
# Builds the fuzz target with clang and fuzzes for the given number of seconds
# (default 90), starting from the examples and the golden inputs. Fails on any
# finding; the reproducer is left in the printed folder.
# Usage: fuzz/run.sh [seconds] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
ido=${1:-90}
munkak=${2:-1}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVESZT_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target vizsgal >/dev/null
munka=$(mktemp -d "${TMPDIR:-/tmp}/veszt-fuzz.XXXXXX")
mkdir -p "$munka/korpusz" "$munka/lelet"
for eset in tests/esetek/*/; do
  [ -f "$eset/be.txt" ] && cp "$eset/be.txt" "$munka/korpusz/$(basename "$eset").txt"
done
cp examples/*.txt "$munka/korpusz/"
echo "fuzzing for ${ido}s in $munka"
parhuzam=()
# Several jobs run in child processes that log to fuzz-N.log in the current folder.
[ "$munkak" -gt 1 ] && parhuzam=(-jobs="$munkak" -workers="$munkak")
(cd "$munka" && "$OLDPWD/build-fuzz/fuzz/vizsgal" -max_total_time="$ido" -max_len=4096 -timeout=10 \
  -dict="$OLDPWD/fuzz/szotar.txt" \
  -rss_limit_mb=4096 "${parhuzam[@]}" -print_final_stats=1 -artifact_prefix="$munka/lelet/" \
  korpusz 2>"$munka/naplo.txt") || { tail -n 40 "$munka/naplo.txt" "$munka"/fuzz-*.log 2>/dev/null; exit 1; }
grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" "$munka/naplo.txt" || true
rm -rf "$munka"
