#!/usr/bin/env bash
# A small set of clang-tidy checks that find real faults (bug-prone constructs, needless copies
# and moves) over the product code: the programs, the tools and the common libraries, not the
# tests or the benchmarks. Any finding fails the script.
#   bash scripts/tidy.sh [BUILD_DIR]     (a configured build folder; default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TEZVAN_BUILD_DIR:-$root/build}}
checks='-*,bugprone-*,performance-*'
# Left out: parameters of one type side by side and implicit widening are the house's way
# (many small functions take two QStrings), and narrowing from double is checked by the compiler's
# own warnings; a value parameter moved into a member is clearer than a const reference.
checks+=',-bugprone-easily-swappable-parameters,-bugprone-narrowing-conversions'
checks+=',-bugprone-implicit-widening-of-multiplication-result,-performance-unnecessary-value-param'
# The character-set converter reports a failure as the handle (iconv_t)-1, an integer made a pointer.
checks+=',-performance-no-int-to-ptr'
if [[ ! -f $build/compile_commands.json ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi
# The generated sources (moc) must exist for the files to be read.
cmake --build "$build" -j"$(nproc)" >/dev/null
cd "$root"
mapfile -t files < <(git ls-files 'common/*.cpp' 'store/*.cpp' 'labels/*.cpp' 'tools/*.cpp')
out=$(mktemp)
status=0
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -checks="$checks" "${files[@]/#/$root/}" >"$out" 2>&1 ||
  status=$?
# The findings, without the tool's own chatter and its colours.
sed 's/\x1b\[[0-9;]*m//g' "$out" |
  grep -v -E '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter)' ||
  true
grep -q -E '(warning|error): .*\[[a-z-]+(\.[a-zA-Z-]+)*(,[a-z.-]+)*\]' <(sed 's/\x1b\[[0-9;]*m//g' "$out") && status=1
rm -f "$out"
if ((status)); then
  echo "clang-tidy: the findings above fail the build (mend them, or say in scripts/tidy.sh why a check is off)" >&2
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files"
