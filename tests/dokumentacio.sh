#!/bin/sh
# The README is a front door that keeps its promises: its test command is the
# one .ci/run runs, it fits a screen or two, and every file it or the guide in
# doc/ links to exists (a page moved or renamed breaks a link nobody clicks).
# With PROGRAM, the README's first runs are what PROGRAM prints, byte for byte.
# Usage: tests/dokumentacio.sh SOURCE_FOLDER [PROGRAM]; prints each fault, exit 1 on any.
set -u
cd "$1" || exit 1
hiba=0
parancs=$(grep '^tools/deps.sh test ' .ci/run)
if [ -z "$parancs" ]; then
  echo ".ci/run: no line starts with 'tools/deps.sh test '"; hiba=1
elif ! grep -qxF "$parancs" README.md; then
  echo "README.md does not hold .ci/run's test command: $parancs"; hiba=1
fi
sorok=$(wc -l < README.md)
if [ "$sorok" -gt 200 ]; then
  echo "README.md has $sorok lines; the front door holds at most 200, the rest goes to doc/"; hiba=1
fi
for f in README.md doc/*.md; do
  dir=$(dirname "$f")
  # Markdown links and images: ](target) with no scheme; the #anchor dropped.
  for cel in $(grep -o '](\([^)#: ]*\)[#)]' "$f" | sed 's/^](//; s/[#)]$//' | sort -u); do
    [ -n "$cel" ] || continue
    if [ ! -e "$dir/$cel" ]; then
      echo "$f: the link to $cel leads nowhere"; hiba=1
    fi
  done
done
if [ -n "${2:-}" ]; then
  tmp=$(mktemp -d)
  for parancs in "examples/pelda.txt jelentes.txt" "--nyelv en examples/pelda.txt report.txt"; do
    # The block under the line "$ ./build/veszt ARGS", up to the fence.
    awk -v p="\$ ./build/veszt $parancs" '$0 == p { be = 1; next } be && /^```/ { exit } be' README.md > "$tmp/readme"
    # shellcheck disable=SC2086
    (cd "$tmp" && cp -r "$OLDPWD/examples" . && printf '\n' | "$2" $parancs > "$tmp/program")
    if [ ! -s "$tmp/readme" ] || ! cmp -s "$tmp/readme" "$tmp/program"; then
      echo "README.md: the run \"veszt $parancs\" is not what the program prints:"
      diff "$tmp/readme" "$tmp/program" | head -20; hiba=1
    fi
  done
  rm -rf "$tmp"
fi
exit $hiba
