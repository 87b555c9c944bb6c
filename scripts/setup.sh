#!/usr/bin/env bash
# Installs the Debian packages the editor needs to build and test; does nothing when all are there.
set -euo pipefail

required=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libportmidi-dev
  libgtest-dev
  fonts-liberation fonts-dejavu-core
)
# clang and its fuzzer runtime build the fuzz target, clang-format checks the format; everything
# else works without them.
optional=(clang libclang-rt-14-dev clang-format)

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

need=($(missing "${required[@]}"))
want=($(missing "${optional[@]}"))
[ ${#need[@]} -eq 0 ] && [ ${#want[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
if [ ${#need[@]} -gt 0 ]; then
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
if [ ${#want[@]} -gt 0 ]; then
  $sudo apt-get install -y -qq --no-install-recommends "${want[@]}" >/dev/null ||
    echo "Optional packages not installed (${want[*]}): the fuzz run or the format check will be skipped."
fi
