#!/usr/bin/env bash
# Makes the demo office's data again: the applicants and the committees'
# counters (scripts/demo_data.py, from its fixed seed) and the photos of
# EMAIL/照片库 (drawn by lanshan-kit-photos). Run it after changing the
# generator, the code tables or the photo drawing, and commit what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${LANSHAN_BUILD:-build}
python3 scripts/demo_data.py
cmake --build "$build" --target lanshan-kit-photos
photos=install/demo/EMAIL/照片库
rm -rf "$photos"
mkdir -p "$photos"
QT_QPA_PLATFORM=offscreen "$build/install/lanshan-kit-photos" install/pictures/demo-photos.txt "$photos"
