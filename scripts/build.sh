#!/usr/bin/env bash
# Sets up the machine and builds everything into build/ (or $LANSHAN_BUILD),
# with the default C++ compiler (or $LANSHAN_CXX).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${LANSHAN_BUILD:-build}
jobs=${LANSHAN_JOBS:-$(nproc)}
compiler=()
if [ -n "${LANSHAN_CXX:-}" ]; then
  compiler=(-DCMAKE_CXX_COMPILER="$LANSHAN_CXX")
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${LANSHAN_BUILD_TYPE:-RelWithDebInfo} \
  "${compiler[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
