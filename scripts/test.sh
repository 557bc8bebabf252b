#!/usr/bin/env bash
# Sets up the machine, builds with GCC and with clang, and runs every test
# (once, on the GCC build). The clang build only has to compile, so it is
# built without optimisation, which is quicker.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LANSHAN_BUILD:-build}
bash scripts/build.sh
LANSHAN_BUILD="$build-clang" LANSHAN_CXX=clang++ LANSHAN_BUILD_TYPE=Debug bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
