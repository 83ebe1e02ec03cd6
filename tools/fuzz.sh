#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer) and runs each briefly over its seeds.
# Usage: tools/fuzz.sh [runs]   (default 2000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-2000}"
command -v clang++ >/dev/null 2>&1 || { echo "clang++ is needed: sudo apt-get install clang" >&2; exit 1; }
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DPIXELRUN_FUZZ=ON -DPIXELRUN_SANITIZE=ON -DPIXELRUN_TESTS=OFF >/dev/null
cmake --build build/fuzz --target save_file_fuzz
seeds=$(printf '%s,' "$PWD"/fuzz/seeds/*)
(cd build/fuzz && fuzz/save_file_fuzz -runs="$runs" -seed_inputs="${seeds%,}" 2>&1 | tail -n 1)
