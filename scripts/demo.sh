#!/usr/bin/env bash
# Sets up the machine, builds, makes the demo installation in demo/ when it
# is missing, and starts the program in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${LANSHAN_BUILD:-build}
root=$(pwd)
if [ ! -d demo ]; then
  "$build/install/lanshan-kit" --demo --admin-password 123456 --gate-password 1234567890 demo
fi
cd demo
exec "$root/$build/src/main/lanshan" "$@"
