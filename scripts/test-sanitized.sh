#!/usr/bin/env bash
# The whole test suite built with the address and undefined-behaviour sanitizers (leak detection
# on) in build-asan/. The server tests run when the two server variables are set, as for
# scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TEZVAN_ASAN_BUILD_DIR:-$root/build-asan}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEZVAN_SANITIZE=ON \
  -DTEZVAN_TESTS=ON -DTEZVAN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
# LeakSanitizer's own tracer dies (signal 11 while it stops the threads at exit) in three tests: in
# the serial-link test when that runs from a deep working folder such as ctest's, and in the export
# window's test (it prints through Qt's print support), where this compiler's LeakSanitizer reads a
# dynamic-TLS range that is not there ("DTLS 16 at 0x000000000334-0x000800001436" with
# LSAN_OPTIONS=verbosity=1), from any working folder; and in the receipt printer's test, which
# prints and goes through the loopback server's client threads too ("LeakSanitizer has
# encountered a fatal error" after every case has passed). Those run with the address and
# undefined-behaviour checks only.
no_leak_check='^(tst_serialdevices|tst_tform20|tst_ReceiptPrinter)$'
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 1800 -E "$no_leak_check"
ASAN_OPTIONS=${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0} \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 1800 -R "$no_leak_check"
