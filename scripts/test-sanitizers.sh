#!/usr/bin/env bash
# Installs what is missing, builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (any finding stops the program) into build-asan/, runs every test under them, then runs each
# libFuzzer target of tests/fuzz for a short fixed time (scripts/fuzz.sh).
# Usage: scripts/test-sanitizers.sh [ctest arguments...]
#   LIEVITORA_FUZZ_SECONDS: seconds per fuzz target (20); 0 skips the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh sanitizers

# -O1 with line tables only: the stacks of a finding still name file and line, and the build
# costs about half of a full debug build.
# A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan -G Ninja "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DLIEVITORA_FUZZ=ON \
  -DLIEVITORA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" "$@"

seconds=${LIEVITORA_FUZZ_SECONDS:-20}
if [ "$seconds" != 0 ]; then
  scripts/fuzz.sh "$seconds"
fi
