#!/usr/bin/env bash
# End-to-end test of the real program: start it under Xvfb with openbox and a wheel file on the
# command line, check the window title, type into the description, open the File menu, save with
# Ctrl+S, compare the saved line, then exit and check the settings the run left behind.
# Usage: tests/e2e/e2e-shell.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
program=$build/lacewright
[ -x "$program" ] || { echo "e2e-shell: no program at $program" >&2; exit 1; }
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "e2e-shell: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
watchdog=0
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$build/e2e-shell-failure.png" 2>/dev/null || true
        echo "e2e-shell: screen at the failure: $build/e2e-shell-failure.png" >&2
    fi
    kill -- -"$watchdog" 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "e2e-shell: FAIL: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The whole test may take two minutes at most, whatever hangs. The watchdog runs in a process
# group of its own, so that the clean-up ends its sleep too.
trap 'exit 1' TERM INT
setsid bash -c "sleep 120; echo 'e2e-shell: FAIL: out of time' >&2; kill -TERM $$" &
watchdog=$!

# A home of its own, so that no setting of the machine's user is read or written.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM SESSION_MANAGER
export LC_ALL=C.UTF-8

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"

# The wheel of the worked example, in a file whose name holds a blank; on the command line
# unquoted, as two arguments, which the program joins into one path again.
mkdir -p "$work/wheels"
printf '"Lacewright 96.05.31", "Front wheel", 38.00, 38.00, 17.50, 17.50, 100.00, 595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0\r\n' \
    >"$work/wheels/front wheel.lwd"
cd "$work/wheels"
"$program" front wheel.lwd >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

title='Lacewright - [front wheel.lwd]'
wait_for 20 xdotool search --onlyvisible --name "^Lacewright - \\[front wheel\\.lwd\\]\$" ||
    fail "no window titled '$title'"
window=$(xdotool search --onlyvisible --name "^Lacewright - \\[front wheel\\.lwd\\]\$" | head -n1)
xdotool windowactivate "$window" 2>/dev/null || true
active_is_main() { [ "$(xdotool getactivewindow getwindowname)" = "$title" ]; }
wait_for 10 active_is_main || fail "the main window did not become active"

# The description has the focus at start: add to its end. The short pause lets the window's
# own focus settle after the window manager made it active.
sleep 0.5
xdotool key --delay 50 End
xdotool type --delay 30 ' rebuilt'

# Save is enabled when the File menu opens after a change; Ctrl+S then saves. Keys can be lost
# while windows come and go under a busy machine, so the menu-then-save is tried up to three
# times until the file changes; what it then holds must be exactly the expected line.
original=$(cat "$work/wheels/front wheel.lwd")
windows_of_program() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
file_changed() { [ "$(cat "$work/wheels/front wheel.lwd")" != "$original" ]; }
for attempt in 1 2 3; do
    before=$(windows_of_program)
    xdotool key alt+f
    menu_open() { [ "$(windows_of_program)" -gt "$before" ]; }
    menu_closed() { [ "$(windows_of_program)" -le "$before" ]; }
    wait_for 10 menu_open || fail "the File menu did not open"
    xdotool key Escape
    wait_for 10 menu_closed || fail "the File menu did not close"
    xdotool key Escape  # leaves the menu bar
    wait_for 10 active_is_main || fail "the main window is not active after the menu"
    sleep 0.2
    xdotool key ctrl+s
    if wait_for 5 file_changed; then
        break
    fi
    echo "e2e-shell: no save after attempt $attempt" >&2
done

expected='"Lacewright 96.05.31", "Front wheel rebuilt", 38.0, 38.0, 17.5, 17.5, 100.0, 595.0, 597.0, 100.0, 100.0, 2, 2, 2, 2, -1, 0'
saved_line() { tr -d '\r' <"$work/wheels/front wheel.lwd"; }
saved_is_expected() { [ "$(saved_line)" = "$expected" ]; }
if ! wait_for 10 saved_is_expected; then
    fail "saved line differs:
  expected: $expected
  saved:    $(saved_line)"
fi
[ "$(tail -c 2 "$work/wheels/front wheel.lwd" | od -An -c | tr -d ' ')" = '\r\n' ] ||
    fail "the saved line does not end in CR LF"

# A regular exit (nothing left unsaved, so no question) stores the settings and ends the run.
xdotool key alt+F4
wait_for 15 sh -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end after Alt+F4"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
settings=$XDG_CONFIG_HOME/Lacewright/Lacewright.conf
[ -f "$settings" ] || fail "no settings written at exit"
grep -qxF "Last%20File=$work/wheels/front wheel.lwd" "$settings" ||
    fail "'Last File' is not the opened wheel: $(cat "$settings")"
grep -q '^Decimal%20Places=1$' "$settings" || fail "'Decimal Places' not stored: $(cat "$settings")"

# Installing puts the program, its help, the menu entry, the icon and the wheel-file type where
# a desktop finds them; the program installed finds its help beside it.
prefix=$work/prefix
DESTDIR= cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
for file in bin/lacewright share/lacewright/lacewrig.html share/applications/lacewright.desktop \
    share/mime/packages/lacewright.xml share/icons/hicolor/48x48/apps/lacewright.png \
    share/icons/hicolor/scalable/apps/lacewright.svg; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
grep -qx 'Exec=lacewright %f' "$prefix/share/applications/lacewright.desktop" ||
    fail "the menu entry does not pass the file to the program"
grep -q 'MimeType=application/x-lacewright-wheel;' "$prefix/share/applications/lacewright.desktop" ||
    fail "the menu entry does not claim the wheel-file type"

echo "e2e-shell: passed"
