#!/usr/bin/env bash
# Formats the project's C++ files with clang-format 14 and the root .clang-format.
# Usage: scripts/format.sh            formats every file in place
#        scripts/format.sh --check    changes nothing; fails when a file differs from the format
# Another clang-format version formats some lines differently, so without version 14 the check
# is skipped and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [ -z "$tool" ]; then
  echo "format check skipped: clang-format 14 not found"
  exit 0
fi

mapfile -t files < <(find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--check" ]; then
  if ! "$tool" --dry-run --Werror "${files[@]}"; then
    echo "format check failed: run scripts/format.sh and commit the result" >&2
    exit 1
  fi
  echo "format check passed (${#files[@]} files)"
else
  "$tool" -i "${files[@]}"
fi
