#!/usr/bin/env bash
# Grading speed: a 10-attribute exercise (4 sub-schemas, 9 dependencies) and
# 1,000 answer files (the program's own transcript with the analysis, and a
# copy with a wrong cell and a wrong key in every other one), graded by one
# run of veszt --ellenoriz. Prints the least CPU time of N runs (default 5).
# Usage: bench/ellenoriz.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2 --target veszt >/dev/null
d="${TMPDIR:-/tmp}/veszt-ellenoriz-meres"
rm -rf "$d" && mkdir -p "$d" && cd "$d"
printf 'A,B,C,D\nC,E,F\nF,G,H\nA,H,I,J\n\nA->B\nB->C\nC,D->E\nE->F\nF->G\nG,H->I\nI->J\nJ->A\nD->H\n' > feladat.txt
"$OLDPWD/build-release/veszt" -e feladat.txt jelentes.txt </dev/null > jo.txt
sed -e '0,/^r, 0, 0, 0, 0/s//r, 0, 0, 0, 7/' -e 's/^KULCSOK: {/KULCSOK: {B},{/' jo.txt > rossz.txt
for i in $(seq 1 1000); do
  if [ $((i % 2)) -eq 0 ]; then cp jo.txt "v$i.txt"; else cp rossz.txt "v$i.txt"; fi
done
# CPU time (user + system), as bench/run.sh measures: the machine may be busy.
TIMEFORMAT='%R %U %S'
for _ in $(seq 1 "${1:-5}"); do
  { time "$OLDPWD/build-release/veszt" --ellenoriz feladat.txt v*.txt > ertekeles.txt; } 2>> idok.txt
done
sort -n -k2 idok.txt | awk 'NR == 1 { printf "1000 valasz, 10 attributum: %.0f ms CPU (%.0f ms fal)\n", ($2 + $3) * 1000, $1 * 1000 }'
echo "$(grep -c '^v[0-9]*\.txt;' ertekeles.txt) osszesito sor; az elso hibak:"
grep -m3 HIBAS ertekeles.txt
