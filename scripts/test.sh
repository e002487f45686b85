#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, runs ctest.
# Tests that need a Firebird server run when TEZVAN_TEST_SERVER and
# TEZVAN_TEST_PASSWORD are set (scripts/test-server.sh start does that), and are skipped otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TEZVAN_BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
# CI sets TEZVAN_WERROR=ON: a compiler warning then fails the build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEZVAN_TESTS=ON \
  -DTEZVAN_WERROR="${TEZVAN_WERROR:-OFF}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(( $(nproc) > 8 ? 8 : $(nproc) ))" --timeout 900
