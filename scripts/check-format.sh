#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what the root
# .clang-format makes of it; lists the places.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "clang-format: the files above are not formatted (clang-format -i FILE mends them)" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
