#!/usr/bin/env bash
# End-to-end check of the start-up on a desktop: the splash must be on screen, painted, before
# the main window is made. The real program runs under Xvfb with openbox, stopped in gdb just
# after the main window has been created; a screenshot taken there must show the splash with
# its red lettering and its dark text.
# Usage: tests/e2e/splash-on-screen.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
program=$build/lacewright
[ -x "$program" ] || { echo "splash-on-screen: no program at $program" >&2; exit 1; }
for tool in Xvfb openbox gdb import convert; do
    command -v "$tool" >/dev/null || { echo "splash-on-screen: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
shot=${2:-$work/splash.png}
pids=()
cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
fail() {
    echo "splash-on-screen: FAIL: $*" >&2
    exit 1
}

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM SESSION_MANAGER
export LC_ALL=C.UTF-8

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

printf '"Lacewright 96.05.31", "Front wheel", 38.00, 38.00, 17.50, 17.50, 100.00, 595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0\r\n' \
    >"$work/front.lwd"
# MainWindowSteps::InstallCommands runs right after the main window has been made.
timeout 120 gdb -batch -nx \
    -ex 'set breakpoint pending on' \
    -ex 'break MainWindowSteps::InstallCommands' \
    -ex run \
    -ex "shell import -window root '$shot'" \
    -ex kill \
    --args "$program" "$work/front.lwd" >"$work/gdb.log" 2>&1 || true
grep -q "Breakpoint 1, MainWindowSteps::InstallCommands" "$work/gdb.log" ||
    fail "the program did not reach the making of the main window: $(tail -5 "$work/gdb.log")"
[ -s "$shot" ] || fail "no screenshot"

# Inside the splash, centred on the screen: its light grey face, the maker's name in red
# (255, 0, 0) and the texts in black, not in a disabled grey.
pixels=$(convert "$shot" -gravity center -crop 320x250+0+0 -depth 8 txt:- | tail -n +2)
light=$(grep -cE '#([E-F][0-9A-F]){3}' <<<"$pixels" || true)
red=$(grep -c '#FF0000' <<<"$pixels" || true)
black=$(grep -cE '#(0[0-9A-F]|1[0-9A-F]){3}' <<<"$pixels" || true)
[ "$light" -gt 40000 ] || fail "no splash in the middle of the screen ($light light pixels)"
[ "$red" -gt 300 ] || fail "no red lettering on the splash ($red red pixels)"
[ "$black" -gt 300 ] || fail "no black text on the splash ($black black pixels)"
echo "splash-on-screen: PASS ($light light, $red red and $black black pixels while the main" \
    "window is made)"
