#!/usr/bin/env bash
# Runs a command on a virtual screen of its own (Xvfb), with Qt's X11
# platform, and stops the screen afterwards.
#
# The display number is drawn at random from a wide range rather than taken
# as the first free one: when walks run side by side, a screen that is just
# shutting down removes its socket after its lock, and a new screen given
# the same number at that moment would lose its socket to it.
set -euo pipefail
work=$(mktemp -d)
xvfb=
stop() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 30); do
  number=$(( 100 + RANDOM % 800 ))
  [ -e "/tmp/.X$number-lock" ] && continue
  : >"$work/display"
  Xvfb ":$number" -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$work/display" ] && break
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
done
[ -n "$xvfb" ] || { echo "with_xvfb: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
