#!/usr/bin/env bash
# Builds Tezvan and starts the store program on a demo store.
# The first run creates the demo installation folder (demo/ beside this
# repository, or TEZVAN_HOME) with a demo store database in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TEZVAN_BUILD_DIR:-$root/build}
export TEZVAN_HOME=${TEZVAN_HOME:-$root/demo}
# A demo machine seldom has a receipt printer: receipts land as PDF files here.
export TEZVAN_PDF_DIR=${TEZVAN_PDF_DIR:-$TEZVAN_HOME/yazdirilan}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
mkdir -p "$TEZVAN_HOME" "$TEZVAN_PDF_DIR"
if [[ ! -e $TEZVAN_HOME/TezvanPro.gdb ]]; then
  # The passwords go on stdin, not on the command line where any user could read them.
  printf '1234\n1234\n' | "$build/bin/tezvan-db" create "$TEZVAN_HOME/TezvanPro.gdb" --demo \
    --admin-user KASIYER --passwords-from-stdin
  echo "Demo: kullanıcı KASIYER, şifre 1234; yönetici şifresi 1234"
fi
if [[ -x $build/bin/Tezvan ]]; then
  exec "$build/bin/Tezvan" "$@"
else
  echo "Store database ready in $TEZVAN_HOME (the store program is not built yet)."
  "$build/bin/tezvan-db" check "$TEZVAN_HOME/TezvanPro.gdb"
fi
