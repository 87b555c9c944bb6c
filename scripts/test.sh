#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, runs every test, then does it all again with
# AddressSanitizer and UndefinedBehaviorSanitizer, builds once more at -O3 (Release), then a
# bounded fuzz run. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 4)
export QT_QPA_PLATFORM=offscreen

echo "== format check"
scripts/format.sh --check

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== plain build and tests"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEDITOR_WERROR=ON

echo "== sanitized build and tests"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DEDITOR_SANITIZE=ON -DEDITOR_WERROR=ON

# The optimiser finds warnings of its own; the tests ran above.
echo "== release build"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DEDITOR_WERROR=ON >/dev/null
cmake --build build-release -j "$jobs"

if [ -x fuzz/run_fuzz.sh ]; then
  echo "== fuzz run"
  fuzz/run_fuzz.sh build-fuzz
fi
