#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${EDITOR_JOBS:-$(nproc 2>/dev/null || echo 4)}" --target zivirive-editor

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open the editor's window on: set DISPLAY (for example under Xvfb) and run again."
  exit 1
fi
exec build/src/zivirive-editor "$@"
