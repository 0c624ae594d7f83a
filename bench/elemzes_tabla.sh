#!/usr/bin/env bash
# The modes on the inputs that once took minutes or gigabytes: builds veszt in
# Release, makes each input with a fixed seed, and prints the wall time, the
# peak memory, the exit status and the console's bytes of each run: the
# analysis (--elemzes) on every input, and the other modes on the inputs that
# once stalled them. Each is expected to end within 10 s, or within three times
# --elemzes on the same input. Usage: bench/elemzes_tabla.sh [PROGRAM [limit-seconds]]
# (another build of veszt, an older one say, in place of the Release build).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
if [ -z "$program" ]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-release -j2 --target veszt >/dev/null
  program=build-release/veszt
fi
program=$(realpath "$program")
korlat=${2:-600}
mappa="${TMPDIR:-/tmp}/veszt-elemzes-tabla"
mkdir -p "$mappa"
cd "$mappa"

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
fuggosegek 20 10000 1 >20x10000.txt
fuggosegek 20 100000 2 >20x100000.txt
fuggosegek 20 3000 3 >20x3000.txt
# 16 sub-schemas of the same 20 attributes, a chain of dependencies.
awk 'BEGIN {
  for (r = 0; r < 16; ++r) { for (i = 1; i <= 20; ++i) printf "%sA%d", (i > 1 ? "," : ""), i; printf "\n" }
  printf "\n"
  for (i = 1; i < 20; ++i) printf "A%d->A%d\n", i, i + 1
}' >16x20.txt
# 128,000 attributes in one schema and a few dependencies among them.
awk 'BEGIN {
  for (i = 1; i <= 128000; ++i) printf "%sA%d", (i > 1 ? "," : ""), i; printf "\nA1,A2\n\n"
  for (i = 1; i < 100; ++i) printf "A%d->A%d\n", i, i + 1000
}' >128000.txt
# Ten pairs of attributes that determine each other (2^10 keys, more than the
# search looks for) beside 8,000 others.
awk 'BEGIN {
  for (i = 1; i <= 8000; ++i) printf "C%d,", i
  for (i = 1; i <= 10; ++i) printf "%sA%d,B%d", (i > 1 ? "," : ""), i, i; printf "\n\n"
  for (i = 1; i <= 10; ++i) printf "A%d->B%d\nB%d->A%d\n", i, i, i, i
}' >10par.txt
# 60,000 dependencies of three names that none implies, over 2,000 attributes
# that K determines: the minimal cover is past its budget, preservation and
# keys looked at every dependency once per dependency or attribute.
awk 'BEGIN {
  srand(7)
  printf "K"; for (i = 1; i <= 2000; ++i) printf ",A%d", i; printf "\nA1,A2,A3\n\nA1->A3\nK->A1"
  for (i = 2; i <= 2000; ++i) printf ",A%d", i; printf "\n"
  for (j = 0; j < 60000; ++j)
    printf "A%d,A%d,A%d->A%d\n", 1 + int(rand() * 2000), 1 + int(rand() * 2000), 1 + int(rand() * 2000), 1 + int(rand() * 2000)
}' >60000.txt
# 40 sub-schemas of 20 of 24 attributes: the exact normal-form tests' common
# budget leaves 21 of them "nem dontott".
awk 'BEGIN {
  srand(5)
  for (r = 0; r < 40; ++r) {
    for (i = 1; i <= 24; ++i) v[i] = i
    for (i = 24; i > 1; --i) { j = 1 + int(rand() * i); t = v[i]; v[i] = v[j]; v[j] = t }
    for (i = 1; i <= 20; ++i) printf "%sA%d", (i > 1 ? "," : ""), v[i]; printf "\n"
  }
  printf "\n"
  for (j = 0; j < 60; ++j) {
    b = 2 + int(rand() * 3); s = ""
    for (i = 0; i < b; ++i) s = s (i ? "," : "") "A" (1 + int(rand() * 24))
    print s "->A" (1 + int(rand() * 24))
  }
}' >40x20.txt
# Every set of four of A1..A19 gives C: a BCNF part of 19 attributes under
# 3,876 left sides is past the budget of its exact test.
awk 'BEGIN {
  for (i = 1; i <= 19; ++i) printf "A%d,", i; printf "C\n\n"
  for (p = 1; p <= 19; ++p) for (q = p + 1; q <= 19; ++q) for (r = q + 1; r <= 19; ++r) for (s = r + 1; s <= 19; ++s)
    printf "A%d,A%d,A%d,A%d->C\n", p, q, r, s
}' >negyesek.txt
# 9,000 sub-schemas of two of 100 attributes, a few dependencies: lossy, with
# 9,000 projections of a 9,000-row counterexample.
awk 'BEGIN {
  srand(9)
  for (r = 0; r < 9000; ++r) { a = 1 + int(rand() * 100); b = 1 + int(rand() * 100); if (b == a) b = a % 100 + 1; printf "A%d,A%d\n", a, b }
  printf "\n"
  for (i = 1; i <= 5; ++i) printf "A%d->A%d\n", i, i + 50
}' >9000x2.txt
# A small exercise, and a cover that repeats one of its dependencies 200,000 times.
printf 'A,B,C\nA,D\n\nA->B\nB->C\n' >kicsi.txt
awk 'BEGIN { printf "MINIMALIS FEDES: A->B; B->C"; for (i = 0; i < 200000; ++i) printf "; A->B"; printf "\n" }' >fedes200000.txt
# Answers to grade: the verdict alone, the program's own transcript with the
# analysis (every step of the chase), and the analysis's lines alone.
echo VESZTESEGMENTES >itelet.txt
"$program" -e 20x100000.txt jelentes.txt </dev/null >atirat20x100000.txt || true
"$program" -e 40x20.txt jelentes.txt </dev/null | sed -n '/^FUGGOSEGORZES/,/^$/p' >elemzes40x20.txt || true

printf '%-14s %-36s %10s %12s %6s %14s\n' input mode seconds peak-KiB exit console-bytes
# The console's text is counted, not kept: an older build's transcript of a
# 3NF decomposition of 60000.txt ran to tens of gigabytes.
futtat() {  # input, then the mode's arguments (IN stands for the input's file)
  local be=$1
  shift
  local arg=()
  for a in "$@"; do arg+=("${a/IN/$be.txt}"); done
  set +e
  /usr/bin/time -f '%e %M' -o ido timeout "$korlat" "$program" "${arg[@]}" </dev/null 2>hiba | wc -c >bajtok
  local kod=${PIPESTATUS[0]}
  set -e
  rm -f jelentes.txt felbontas.txt felbontas.jelentes.txt
  local mp kib
  read -r mp kib < <(tail -n 1 ido) || true
  printf '%-14s %-36s %10s %12s %6s %14s\n' "$be" "$*" "${mp:-?}" "${kib:-?}" "$kod" "$(cat bajtok)"
}
for f in 20x10000 20x100000 16x20 128000 10par 60000 40x20 negyesek 9000x2; do
  futtat "$f" -e IN jelentes.txt
done
futtat 20x100000 --ellenoriz IN itelet.txt
futtat 20x100000 --ellenoriz IN atirat20x100000.txt
futtat 40x20 --ellenoriz IN elemzes40x20.txt
futtat kicsi --ellenoriz IN fedes200000.txt
futtat 20x100000 --felbont BCNF IN felbontas.txt
futtat 20x3000 --felbont BCNF IN felbontas.txt
futtat negyesek --felbont BCNF IN felbontas.txt
futtat 60000 --felbont 3NF IN felbontas.txt
futtat 9000x2 -m IN jelentes.txt
