#!/usr/bin/env bash
# Sets up the machine and builds everything into build/ (or $LANSHAN_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${LANSHAN_BUILD:-build}
jobs=${LANSHAN_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${LANSHAN_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" -j "$jobs"
