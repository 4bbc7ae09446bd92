#!/usr/bin/env bash
# The installed program keeps new wheels and its error log out of the folder of programs:
# installed into a prefix, started under Xvfb, a new wheel saved with Ctrl+S lands in
# ~/Documents/Lacewright, and nothing is written beside the program in bin.
# Usage: tests/e2e/installed-layout.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
session_name=installed-layout
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox xdotool

prefix=$work/home/.local
DESTDIR= cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
private_home
export LC_ALL=C.UTF-8
start_display

before=$(ls -A "$prefix/bin")
cd "$work"
"$prefix/bin/lacewright" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
title='Lacewright - [untitled.lwd]'
wait_for 20 xdotool search --onlyvisible --name '^Lacewright - \[untitled\.lwd\]$' ||
    fail "no window titled '$title'"
# A search can fail while the program's windows come and go; it is tried again.
window=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
    window=$(xdotool search --onlyvisible --name '^Lacewright - \[untitled\.lwd\]$' 2>/dev/null |
        tail -n1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
xdotool windowactivate "$window" 2>/dev/null || true
wait_for 10 sh -c "[ \"\$(xdotool getactivewindow getwindowname)\" = '$title' ]" ||
    fail "the main window did not become active"
sleep 0.3
xdotool type --delay 30 'installed'
saved=$HOME/Documents/Lacewright/untitled.lwd
for attempt in 1 2 3; do
    xdotool key ctrl+s
    wait_for 5 test -s "$saved" && break
    echo "installed-layout: no save after attempt $attempt" >&2
done
[ -s "$saved" ] || fail "the new wheel was not saved in ~/Documents/Lacewright"
grep -q '"installed"' "$saved" || fail "the saved wheel is not the typed one: $(cat "$saved")"
[ "$(ls -A "$prefix/bin")" = "$before" ] || fail "written beside the program: $(ls -A "$prefix/bin")"
echo "installed-layout: passed"
