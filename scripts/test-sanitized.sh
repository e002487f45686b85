#!/usr/bin/env bash
# The whole test suite built with the address and undefined-behaviour sanitizers (leak detection
# on) in the sanitizer tree (scripts/sanitizer-tree.sh, build-sanitizer/), which the fuzz targets
# share. The server tests run when the two server variables are set, as for scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build=$(bash "$root/scripts/sanitizer-tree.sh")
cmake --build "$build" -j"${TEZVAN_JOBS:-$(nproc)}"
# LeakSanitizer's tracer dies (signal 11) where it reads the dynamic-TLS ranges it recorded from
# __tls_get_addr: this glibc lays them out otherwise, and the range read is not there ("DTLS 10 at
# 0x0000000001b5-0x0008000012b7" with LSAN_OPTIONS=verbosity=1), in the tests that print through
# Qt's print support or go through the Firebird client's threads. With the call not followed, no
# such range is recorded: what is reached only from dynamic TLS would be reported, never hidden,
# and every test runs with the leak check.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=${TEZVAN_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 1800
