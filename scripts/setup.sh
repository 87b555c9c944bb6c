#!/usr/bin/env bash
# Installs the Debian packages the editor needs to build and test; does nothing when all are there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libportmidi-dev
  fonts-liberation fonts-dejavu-core
)
# clang and its runtime build the fuzz target; the tests run without it.
optional=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}" "${optional[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]/%/}" >/dev/null || {
  # the optional packages must not stop a build
  $sudo apt-get install -y -qq --no-install-recommends $(printf '%s\n' "${missing[@]}" | grep -vxF -f <(printf '%s\n' "${optional[@]}")) >/dev/null
}
