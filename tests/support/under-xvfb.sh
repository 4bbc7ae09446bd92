#!/usr/bin/env bash
# Runs a command with a display of its own: a private Xvfb, chosen by the server itself so that
# runs side by side never collide, ended when the command ends. For the tests that need what
# only a window system gives, such as the selection that the middle button pastes.
# Usage: tests/support/under-xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail

work=$(mktemp -d)
xvfb=0
cleanup() {
    [ "$xvfb" -eq 0 ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "under-xvfb: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb
"$@"
