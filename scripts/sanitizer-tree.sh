#!/usr/bin/env bash
# The one clang tree, address and undefined-behaviour sanitizers on, in which both the sanitizer
# suite (scripts/test-sanitized.sh) and the libFuzzer targets (scripts/fuzz.sh) are built, so that
# every library is compiled once for both. Configures it and prints its folder.
#   bash scripts/sanitizer-tree.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TEZVAN_SANITIZER_BUILD_DIR:-$root/build-sanitizer}
# The fuzz option instruments every library for the fuzzer's coverage as well as for the two
# sanitizers; the tests run on those same libraries.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTEZVAN_SANITIZE=ON -DTEZVAN_FUZZ=ON -DTEZVAN_TESTS=ON \
  -DTEZVAN_BENCH=OFF >/dev/null
echo "$build"
