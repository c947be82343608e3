#!/usr/bin/env bash
# Fails, naming the files, where a C++ file of the repository differs from what clang-format
# makes of it with the repository's .clang-format.
# Usage: tools/check_format.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print)
fi
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'FAIL: not as clang-format writes it: %s\n' "${unformatted[@]}"
  echo "Run: clang-format -i ${unformatted[*]}"
  exit 1
fi
echo "PASS: ${#files[@]} files as clang-format writes them"
