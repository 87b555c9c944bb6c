#!/usr/bin/env bash
# Builds the image-check fuzz target and its seed maker with clang, makes the seeds and fuzzes
# for FUZZ_SECONDS (default 60). Exits non-zero when the fuzzer finds a crash.
# Usage: fuzz/run_fuzz.sh [build folder]   (default build-fuzz in the checkout)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
cxx=clang++

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "image fuzz run skipped: $cxx not found"
    exit 0
fi
mkdir -p "$out"
# The fuzzer runtime comes in a separate package; without it there is nothing to run.
probe="$out/probe.cpp"
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >"$probe"
if ! "$cxx" -fsanitize=fuzzer "$probe" -o "$out/probe" >/dev/null 2>&1; then
    rm -f "$probe"
    echo "image fuzz run skipped: $cxx has no libFuzzer runtime"
    exit 0
fi
rm -f "$probe" "$out/probe"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra -Werror -I"$root/src")
sanitize=(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
sources=("$root/src/image/data_image.cpp" "$root/src/image/factory_defaults.cpp")

"$cxx" "${flags[@]}" "${sanitize[@]}" -fsanitize=fuzzer "$root/fuzz/image_check_fuzz.cpp" "${sources[@]}" \
    -o "$out/image_check_fuzz"
"$cxx" "${flags[@]}" "${sanitize[@]}" "$root/fuzz/make_seeds.cpp" "${sources[@]}" -o "$out/make_seeds"

corpus="$out/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
"$out/make_seeds" "$corpus"

set +e
"$out/image_check_fuzz" -max_total_time="$seconds" -max_len=175140 -len_control=0 \
    -artifact_prefix="$out/" "$corpus" >"$out/fuzz.log" 2>&1
rc=$?
set -e
if [ "$rc" -ne 0 ]; then
    tail -n 60 "$out/fuzz.log" >&2
    echo "image fuzz run failed (exit $rc); crash input in $out/" >&2
    exit "$rc"
fi
echo "image fuzz run passed ($seconds s, $(grep -o 'Done [0-9]* runs' "$out/fuzz.log" | head -n 1))"
