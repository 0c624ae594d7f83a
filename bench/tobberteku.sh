#!/usr/bin/env bash
# The chase with multivalued dependencies: builds veszt in Release and times
# the plain run (transcript to /dev/null) on 20 inputs of 10 attributes, 6
# sub-schemas and 10 multivalued dependencies made with fixed seeds (the
# target: each under 50 ms), and on one whose rows pass the limit of 10,000
# (the target: refused within a second). Prints for each input the
# table rows printed in all (every step prints the whole tableau), its
# median wall time over the runs and its exit status (1: refused at the limit).
# Usage: bench/tobberteku.sh [runs [PROGRAM]]
set -euo pipefail
cd "$(dirname "$0")/.."
futas=${1:-5}
program=${2:-}
if [ -z "$program" ]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-release -j2 --target veszt >/dev/null
  program=build-release/veszt
fi
mappa="${TMPDIR:-/tmp}/veszt-tobberteku"
mkdir -p "$mappa"

# Sub-schemas of 2 to 5 of the attributes A..J (every attribute in one at
# least), then X->>Y with X of one or two attributes and Y of one to three others.
bemenet() {  # seed
  awk -v mag="$1" 'BEGIN {
    srand(mag); n = 10
    for (r = 0; r < 6; ++r) {
      k = 2 + int(rand() * 4); s = ""
      for (i = 0; i < k; ++i) s = s (i ? "," : "") sprintf("%c", 65 + int(rand() * n))
      if (r == 5) for (i = 0; i < n; ++i) s = s "," sprintf("%c", 65 + i)  # every attribute named
      print s
    }
    printf "\n"
    for (j = 0; j < 10; ++j) {
      x = int(rand() * n); s = sprintf("%c", 65 + x)
      if (rand() < 0.5) s = s "," sprintf("%c", 65 + (x + 1 + int(rand() * (n - 1))) % n)
      m = 1 + int(rand() * 3); t = ""
      for (i = 0; i < m; ++i) t = t (i ? "," : "") sprintf("%c", 65 + int(rand() * n))
      print s "->>" t
    }
  }'
}

ido() {  # file: the median wall time in ms of $futas runs, and the exit status
  local t=() kod=0
  for ((i = 0; i < futas; ++i)); do
    local k0 k1
    k0=$(date +%s%N)
    set +e
    "$program" "$1" "$mappa/jelentes.txt" </dev/null >/dev/null 2>/dev/null
    kod=$?
    set -e
    k1=$(date +%s%N)
    t+=($(((k1 - k0) / 1000)))
  done
  local m
  m=$(printf '%s\n' "${t[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  printf '%d.%03d %d' $((m / 1000)) $((m % 1000)) "$kod"
}

printf '%-14s %12s %10s %5s\n' input 'rows printed' ms exit
for mag in $(seq 1 20); do
  bemenet "$mag" >"$mappa/$mag.txt"
  sorok=$("$program" "$mappa/$mag.txt" "$mappa/jelentes.txt" </dev/null 2>/dev/null | grep -c '^r, ' || true)
  read -r ms kod <<<"$(ido "$mappa/$mag.txt")"
  printf '%-14s %12s %10s %5s\n' "seed $mag" "$sorok" "$ms" "$kod"
done
# 15 sub-schemas A,Bi and A->>Bi each: the rows double at every step.
awk 'BEGIN { for (i = 0; i < 15; ++i) printf "A,B%d\n", i; printf "\n"; for (i = 0; i < 15; ++i) printf "A->>B%d\n", i }' \
  >"$mappa/korlat.txt"
read -r ms kod <<<"$(ido "$mappa/korlat.txt")"
printf '%-14s %12s %10s %5s\n' "past the limit" "-" "$ms" "$kod"
