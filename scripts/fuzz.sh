#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer tree (scripts/sanitizer-tree.sh: clang, address
# and undefined-behaviour sanitizers on; after scripts/test-sanitized.sh only the targets' own
# files are left to build) and runs each for SECONDS (default 60) over its corpus in fuzz/corpus.
# New inputs go to a scratch folder, not into the repository; a crash leaves its input in the build
# folder and fails the script (keep such an input in fuzz/corpus/<target>/ once the fault is mended).
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(fuzz_numbers fuzz_weight fuzz_barcode fuzz_lineentry)

bash "$root/scripts/install-deps.sh"
build=$(bash "$root/scripts/sanitizer-tree.sh")
cmake --build "$build" -j"${TEZVAN_JOBS:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS=abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d /tmp/tezvan-fuzz.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# The targets run at once, each for its own SECONDS; their reports follow in order.
fuzz_one() {
  local t=$1 leaks=1
  mkdir -p "$scratch/$t" "$build/crashes/$t"
  # The leak check between inputs stops every thread, and the Firebird client's threads make
  # LeakSanitizer's tracer fail; that target's leaks are left to the sanitizer suite.
  [[ $t == fuzz_lineentry ]] && leaks=0
  "$build/bin/$t" -detect_leaks=$leaks -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=256 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$t/" \
    "$scratch/$t" "$root/fuzz/corpus/$t" 2>"$scratch/$t.log"
}
declare -A pids
for t in "${targets[@]}"; do
  fuzz_one "$t" &
  pids[$t]=$!
done
failed=0
for t in "${targets[@]}"; do
  echo "== $t: $seconds s"
  if ! wait "${pids[$t]}"; then
    failed=1
    tail -n 60 "$scratch/$t.log"
    echo "$t FAILED; the input is in $build/crashes/$t/" >&2
  else
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$scratch/$t.log" | tr '\n' ' '
    echo
  fi
done
exit $failed
