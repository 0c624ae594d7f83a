#!/usr/bin/env bash
# The analysis (--elemzes) on the inputs that once took minutes or gigabytes:
# builds veszt in Release, makes each input with a fixed seed, and prints the
# wall time, the peak memory and the exit status of `veszt -e` on it. Each is
# expected to end within 10 s. Usage: bench/elemzes_tabla.sh [PROGRAM [limit-seconds]]
# (another build of veszt, an older one say, in place of the Release build).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
if [ -z "$program" ]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-release -j2 --target veszt >/dev/null
  program=build-release/veszt
fi
korlat=${2:-600}
mappa="${TMPDIR:-/tmp}/veszt-elemzes-tabla"
mkdir -p "$mappa"

# Random dependencies X->Y over the attributes A1..An of one schema line:
# X of 1 to 3 names, Y of 1 or 2 (so many repeat).
fuggosegek() {  # attributes dependencies seed
  awk -v n="$1" -v m="$2" -v mag="$3" 'BEGIN {
    srand(mag)
    for (i = 1; i <= n; ++i) printf "%sA%d", (i > 1 ? "," : ""), i
    printf "\n\n"
    for (j = 0; j < m; ++j) {
      b = 1 + int(rand() * 3); s = ""
      for (i = 0; i < b; ++i) s = s (i ? "," : "") "A" (1 + int(rand() * n))
      s = s "->" "A" (1 + int(rand() * n))
      if (rand() < 0.5) s = s ",A" (1 + int(rand() * n))
      print s
    }
  }'
}
fuggosegek 20 10000 1 >"$mappa/20x10000.txt"
fuggosegek 20 100000 2 >"$mappa/20x100000.txt"
# 16 sub-schemas of the same 20 attributes, a chain of dependencies.
awk 'BEGIN {
  for (r = 0; r < 16; ++r) { for (i = 1; i <= 20; ++i) printf "%sA%d", (i > 1 ? "," : ""), i; printf "\n" }
  printf "\n"
  for (i = 1; i < 20; ++i) printf "A%d->A%d\n", i, i + 1
}' >"$mappa/16x20.txt"
# 128,000 attributes in one schema and a few dependencies among them.
awk 'BEGIN {
  for (i = 1; i <= 128000; ++i) printf "%sA%d", (i > 1 ? "," : ""), i; printf "\nA1,A2\n\n"
  for (i = 1; i < 100; ++i) printf "A%d->A%d\n", i, i + 1000
}' >"$mappa/128000.txt"
# Ten pairs of attributes that determine each other (2^10 keys, more than the
# search looks for) beside 8,000 others.
awk 'BEGIN {
  for (i = 1; i <= 8000; ++i) printf "C%d,", i
  for (i = 1; i <= 10; ++i) printf "%sA%d,B%d", (i > 1 ? "," : ""), i, i; printf "\n\n"
  for (i = 1; i <= 10; ++i) printf "A%d->B%d\nB%d->A%d\n", i, i, i, i
}' >"$mappa/10par.txt"

printf '%-16s %10s %12s %6s\n' input seconds peak-KiB exit
for f in 20x10000 20x100000 16x20 128000 10par; do
  set +e
  /usr/bin/time -f '%e %M' -o "$mappa/ido" timeout "$korlat" "$program" -e "$mappa/$f.txt" "$mappa/jelentes.txt" \
    </dev/null >/dev/null 2>"$mappa/hiba"
  kod=$?
  set -e
  read -r mp kib < <(tail -n 1 "$mappa/ido") || true
  printf '%-16s %10s %12s %6s\n' "$f" "${mp:-?}" "${kib:-?}" "$kod"
done
