#!/usr/bin/env bash
# End-to-end test of the real program: start it under Xvfb with openbox and a wheel file on the
# command line, check the window title, type into the description, try the Alt keys, the hub
# button's access key from the first page, a paste of two lines and the decimal comma, open the
# File menu, save with Ctrl+S, compare the saved line, then exit and check the settings the run
# left behind. A second run opens the saved wheel, meets the error box (which Escape and its
# close button do not answer) and saves the same bytes again.
# Usage: tests/e2e/e2e-shell.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
program=$build/lacewright
[ -x "$program" ] || { echo "e2e-shell: no program at $program" >&2; exit 1; }
session_name=e2e-shell
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox xdotool xclip setxkbmap

watchdog=0
screen_at_failure() {
    if [ "$1" -ne 0 ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$build/e2e-shell-failure.png" 2>/dev/null || true
        echo "e2e-shell: screen at the failure: $build/e2e-shell-failure.png" >&2
    fi
    kill -- -"$watchdog" 2>/dev/null || true
}
on_exit+=(screen_at_failure)

# Puts a text on the clipboard, held by an xclip of our own until the next one takes over.
clipboard_pid=0
set_clipboard() {
    [ "$clipboard_pid" -eq 0 ] || kill "$clipboard_pid" 2>/dev/null || true
    printf '%s' "$1" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    clipboard_pid=$!
    pids+=("$clipboard_pid")
    clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
    wait_for 5 clipboard_is "$1" || fail "the clipboard does not hold the text"
}

# The whole test may take two minutes at most, whatever hangs. The watchdog runs in a process
# group of its own, so that the clean-up ends its sleep too.
trap 'exit 1' TERM INT
setsid bash -c "sleep 120; echo 'e2e-shell: FAIL: out of time' >&2; kill -TERM $$" &
watchdog=$!

private_home
export LC_ALL=C.UTF-8
start_display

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
window=$(xdotool search --onlyvisible --name "^Lacewright - \\[front wheel\\.lwd\\]\$" 2>/dev/null | head -n1 || true)
xdotool windowactivate "$window" 2>/dev/null || true
active_is_main() { [ "$(xdotool getactivewindow getwindowname)" = "$title" ]; }
wait_for 10 active_is_main || fail "the main window did not become active"

# The description has the focus at start: add to its end. The short pause lets the window's
# own focus settle after the window manager made it active.
sleep 0.5
xdotool key --delay 50 End
xdotool type --delay 30 ' rebuilt'

# Alt with a letter or a digit types nothing, whether or not a menu or a button answers to it
# (the menus' F, E, O, H and the mode buttons' R and I are left out here).
for key in a b c d g j k l m n p q s t u v w x y z 2 shift+q shift+r; do
    xdotool key --delay 20 "alt+$key"
done

# Alt+R from the first page: the hub button's access key shows the hub page and switches the hub
# to rear, with the focus on the button. One control back is the over-locknut width; Shift+Insert
# of two lines puts in the number the clipboard starts with, and no line break.
xdotool key alt+r
xdotool key shift+Tab
set_clipboard $'120\n34'
xdotool key shift+Insert

# Seven controls back is the right tension, then the left one: the comma key and the keypad's
# decimal key of a German keyboard (KP_Separator) type the decimal point.
for _ in 1 2 3 4 5 6 7; do
    xdotool key --delay 20 shift+Tab
done
xdotool type --delay 30 '110,5'
xdotool key shift+Tab
# In the German layout the keypad's decimal key holds KP_Separator. Without the layout xdotool
# maps a spare key for a moment only, which the program may read after it was taken back.
setxkbmap -layout de
sleep 0.5
xdotool type --delay 30 110
xdotool key KP_Separator
xdotool type --delay 30 5
setxkbmap -layout us
sleep 0.5
xdotool key shift+Tab

# Save is enabled when the File menu opens after a change; Ctrl+S then saves. Keys can be lost
# while windows come and go under a busy machine, so the menu-then-save is tried up to three
# times until the file changes; what it then holds must be exactly the expected line.
original=$(cat "$work/wheels/front wheel.lwd")
windows_of_program() { { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true; } | wc -l; }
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

expected='"Lacewright 96.05.31", "Front wheel rebuilt", 38.0, 38.0, 17.5, 17.5, 120.0, 595.0, 597.0, 110.5, 110.5, 2, 2, 2, 2, 0, 0'
saved_line() { tr -d '\r' <"$work/wheels/front wheel.lwd"; }
saved_is_expected() { [ "$(saved_line)" = "$expected" ]; }
if ! wait_for 10 saved_is_expected; then
    fail "saved line differs:
  expected: $expected
  saved:    $(saved_line)"
fi
[ "$(tail -c 2 "$work/wheels/front wheel.lwd" | od -An -c | tr -d ' ')" = '\r\n' ] ||
    fail "the saved line does not end in CR LF"

# Alt+F4 asks the window manager to close the window. Under a busy machine the window manager
# can miss the chord, so it is sent again while the program still runs.
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
close_program() {
    local attempt
    for attempt in 1 2 3; do
        xdotool windowactivate "$window" 2>/dev/null || true
        xdotool key alt+F4
        if wait_for 5 program_ended; then
            return 0
        fi
        echo "e2e-shell: the program still runs after Alt+F4 number $attempt" >&2
    done
    return 1
}

# A regular exit (nothing left unsaved, so no question) stores the settings and ends the run.
close_program || fail "the program did not end after Alt+F4"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
settings=$XDG_CONFIG_HOME/Lacewright/Lacewright.conf
[ -f "$settings" ] || fail "no settings written at exit"
grep -qxF "Last%20File=$work/wheels/front wheel.lwd" "$settings" ||
    fail "'Last File' is not the opened wheel: $(cat "$settings")"
grep -q '^Decimal%20Places=1$' "$settings" || fail "'Decimal Places' not stored: $(cat "$settings")"

# The saved wheel opens again exactly: a second run on it, a change made and taken back, the File
# menu and Ctrl+S write the same bytes again.
"$program" front wheel.lwd >"$work/program2.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
wait_for 20 xdotool search --onlyvisible --name "^Lacewright - \\[front wheel\\.lwd\\]\$" ||
    fail "the saved wheel did not open"
window=$(xdotool search --onlyvisible --name "^Lacewright - \\[front wheel\\.lwd\\]\$" 2>/dev/null | head -n1 || true)
xdotool windowactivate "$window" 2>/dev/null || true
wait_for 10 active_is_main || fail "the main window did not become active on the second run"
mv "$work/wheels/front wheel.lwd" "$work/first-save.lwd"
sleep 0.5
xdotool key --delay 50 x BackSpace

# The error box: an overflowing number pasted into the second rim measurement (two controls
# back, past the rim button) is reported. Escape and the close button leave the box up and the
# program running; Ignore answers it and leaves the measurement as it was.
xdotool key --delay 20 shift+Tab shift+Tab
set_clipboard '1e99999'
xdotool key ctrl+v
error_box_up() { xdotool search --onlyvisible --name '^Lacewright$'; }
wait_for 10 error_box_up || fail "no error box for the overflowing paste"
xdotool key Escape
sleep 1
error_box_up >/dev/null || fail "Escape closed the error box"
kill -0 "$program_pid" 2>/dev/null || fail "Escape on the error box ended the program"
xdotool key alt+F4
sleep 1
error_box_up >/dev/null || fail "the close button closed the error box"
kill -0 "$program_pid" 2>/dev/null || fail "the close button of the error box ended the program"
xdotool key alt+i
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Lacewright\$'" ||
    fail "Ignore did not answer the error box"
[ "$(grep -a 'Response' "$build/error.log" | tail -n1 | tr -d '\r')" = $'Response\t: Ignore' ] ||
    fail "the error log does not record the answer Ignore"
wait_for 10 active_is_main || fail "the main window is not active after the error box"

saved_again() { [ -f "$work/wheels/front wheel.lwd" ]; }
for attempt in 1 2 3; do
    before=$(windows_of_program)
    xdotool key alt+f
    wait_for 10 menu_open || fail "the File menu did not open on the second run"
    xdotool key Escape
    wait_for 10 menu_closed || fail "the File menu did not close on the second run"
    xdotool key Escape
    wait_for 10 active_is_main || fail "the main window is not active after the menu"
    sleep 0.2
    xdotool key ctrl+s
    if wait_for 5 saved_again; then
        break
    fi
    echo "e2e-shell: no save after attempt $attempt of the second run" >&2
done
wait_for 5 cmp -s "$work/first-save.lwd" "$work/wheels/front wheel.lwd" ||
    fail "the wheel saved again differs:
  first:  $(tr -d '\r' <"$work/first-save.lwd")
  again:  $(tr -d '\r' <"$work/wheels/front wheel.lwd" 2>/dev/null)"
close_program || fail "the program did not end after Alt+F4 on the second run"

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
