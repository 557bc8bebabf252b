#!/usr/bin/env bash
# Sets up the machine, builds with GCC and with clang, and runs every test
# (once, on the GCC build): first all but the walks on a real X server, then
# those, a few at a time. The clang build only has to compile, so it is
# built without optimisation, which is quicker.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LANSHAN_BUILD:-build}
bash scripts/build.sh
LANSHAN_BUILD="$build-clang" LANSHAN_CXX=clang++ LANSHAN_BUILD_TYPE=Debug bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
failed=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 -LE x11 || failed=1
# The walks on a real X server, each on a screen of its own, after the rest:
# a loaded machine would make their timing on the screen unreliable. Each
# counts as four processors, so that only a few run at once.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 -L x11 || failed=1
exit "$failed"
