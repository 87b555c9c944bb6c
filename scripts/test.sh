#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, runs every test, then does it all again with
# AddressSanitizer and UndefinedBehaviorSanitizer, builds once more at -O3 (Release), builds and
# installs without the tests as a packager does, then a bounded fuzz run. Every build treats
# warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# EDITOR_JOBS sets the build and test jobs; the machine's core count when it is not set.
jobs=${EDITOR_JOBS:-$(nproc 2>/dev/null || echo 4)}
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

# As a packager builds: without the tests and nothing of GoogleTest, then installed under a prefix.
echo "== packaged build"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DEDITOR_WERROR=ON \
  -Werror=dev >/dev/null
cmake --build build-package -j "$jobs"
if grep -qi gtest build-package/build.ninja; then
  echo "the build without tests uses GoogleTest" >&2
  exit 1
fi
rm -rf build-package/stage
cmake --install build-package --prefix "$PWD/build-package/stage" >/dev/null
if [ ! -x build-package/stage/bin/zivirive-editor ]; then
  echo "cmake --install put no program at bin/zivirive-editor" >&2
  exit 1
fi

if [ -x fuzz/run_fuzz.sh ]; then
  echo "== fuzz run"
  fuzz/run_fuzz.sh build-fuzz
fi
