#!/usr/bin/env bash
# Remakes the README's pictures of the five pages (docs/pictures/*.png) from the editor itself.
# It builds in build-pictures, so the build folder you work in keeps its settings; EDITOR_JOBS
# sets the build jobs (the machine's core count when it is not set).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs=${EDITOR_JOBS:-$(nproc 2>/dev/null || echo 4)}
cmake -S . -B build-pictures -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-pictures -j "$jobs" --target page_pictures
QT_QPA_PLATFORM=offscreen build-pictures/tools/page_pictures docs/pictures
