#!/usr/bin/env bash
# The store-database tool's backup beside the engine's own command-line backup writing the
# file, on the same local store, taking turns so that both meet the same disk and cache.
#
#   bench/backup_vs_gbak.sh STORE.fdb [ROUNDS] [BIN_DIR]
#
# ROUNDS (default 3) measured runs of each after one warming run of each; prints every run,
# the medians and the ratio tool / gbak (target <= 1.2).
set -euo pipefail

store=${1:?usage: $0 STORE.fdb [ROUNDS] [BIN_DIR]}
rounds=${2:-3}
bin=${3:-$(dirname "$0")/../build/bin}
password=${TEZVAN_DB_PASSWORD:-masterkey}
command -v gbak >/dev/null || { echo "gbak is not installed" >&2; exit 2; }
[ -x "$bin/tezvan-db" ] || { echo "no $bin/tezvan-db" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/backup_vs_gbak-XXXXXX")
trap 'rm -rf "$work"' EXIT

seconds() { # command...: the wall time of one run, in seconds
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

tool_run() {
    rm -f "$work/tool.fbk"
    TEZVAN_DB_PASSWORD=$password "$bin/tezvan-db" backup "$store" "$work/tool.fbk"
}
gbak_run() {
    rm -f "$work/gbak.fbk"
    gbak -b -user SYSDBA -password "$password" "$store" "$work/gbak.fbk"
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

seconds tool_run >/dev/null
seconds gbak_run >/dev/null
tool_times=()
gbak_times=()
for ((r = 1; r <= rounds; r++)); do
    t=$(seconds tool_run)
    g=$(seconds gbak_run)
    tool_times+=("$t")
    gbak_times+=("$g")
    printf 'round %d: tezvan-db backup %.2f s, gbak -b %.2f s\n' "$r" "$t" "$g"
done
tm=$(printf '%s\n' "${tool_times[@]}" | median)
gm=$(printf '%s\n' "${gbak_times[@]}" | median)
printf 'store %s (%s MB); backup files %s and %s MB\n' "$store" "$(($(stat -c %s "$store") / 1000000))" \
    "$(($(stat -c %s "$work/tool.fbk") / 1000000))" "$(($(stat -c %s "$work/gbak.fbk") / 1000000))"
printf 'median of %d: tezvan-db backup %.2f s, gbak -b %.2f s, ratio %.2f (target <= 1.2)\n' "$rounds" "$tm" \
    "$gm" "$(echo "$tm / $gm" | bc -l)"
