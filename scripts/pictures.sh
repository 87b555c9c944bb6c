#!/usr/bin/env bash
# Remakes the README's pictures of the five pages (docs/pictures/*.png) from the editor itself.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 4)" --target page_pictures
QT_QPA_PLATFORM=offscreen build/tools/page_pictures docs/pictures
