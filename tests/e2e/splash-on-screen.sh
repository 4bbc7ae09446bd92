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
session_name=splash-on-screen
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox gdb import convert
shot=${2:-$work/splash.png}

private_home
export LC_ALL=C.UTF-8
start_display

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
# (204, 0, 0) and the texts in black, not in a disabled grey.
pixels=$(convert "$shot" -gravity center -crop 320x250+0+0 -depth 8 txt:- | tail -n +2)
light=$(grep -cE '#([E-F][0-9A-F]){3}' <<<"$pixels" || true)
red=$(grep -c '#CC0000' <<<"$pixels" || true)
black=$(grep -cE '#(0[0-9A-F]|1[0-9A-F]){3}' <<<"$pixels" || true)
[ "$light" -gt 40000 ] || fail "no splash in the middle of the screen ($light light pixels)"
[ "$red" -gt 300 ] || fail "no red lettering on the splash ($red red pixels)"
[ "$black" -gt 300 ] || fail "no black text on the splash ($black black pixels)"
echo "splash-on-screen: PASS ($light light, $red red and $black black pixels while the main" \
    "window is made)"
