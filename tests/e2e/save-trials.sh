#!/usr/bin/env bash
# Saving the real program under faults, as an ordinary user (never root): the program is killed
# with SIGKILL at a random moment after Ctrl+S, in an ordinary folder and in a folder where the
# user may not make files; and it saves onto a full disk where no file may be made, onto a
# read-only file and into a folder removed after opening. Each wheel has a description of
# 16,000 characters. Afterwards the file must be the whole old wheel or the whole new one (the
# faults: the old one, with a message shown), and nothing may be left beside it.
# Usage: tests/e2e/save-trials.sh BUILD_DIR [KILL_TRIALS_PER_CASE] [FAULT_TRIALS_PER_CASE]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
kills=${2:-100}
faults=${3:-100}
program=$build/lacewright
[ -x "$program" ] || { echo "save-trials: no program at $program" >&2; exit 1; }

# Run as root: make an ordinary user and run the trials as that user, on a copy of the program
# and of this script that the user can read wherever the build lies.
if [ "$(id -u)" -eq 0 ]; then
    user=lacewright-trial
    id "$user" >/dev/null 2>&1 || useradd --no-create-home --shell /bin/bash "$user"
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    cp "$program" "$stage/"
    [ -f "$build/lacewrig.html" ] && cp "$build/lacewrig.html" "$stage/"
    cp "$0" "$stage/save-trials.sh"
    cp "$(dirname "$0")/x-session.sh" "$stage/"
    chmod -R a+rX "$stage"
    runuser -u "$user" -- env -i PATH="$PATH" LC_ALL=C.UTF-8 \
        "$stage/save-trials.sh" "$stage" "$kills" "$faults"
    exit
fi
session_name=save-trials
source "$(dirname "$0")/x-session.sh"
require_tools Xvfb openbox xdotool
wait_step=0.05

screen_at_failure() {
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "${TMPDIR:-/tmp}/save-trials-failure.png" 2>/dev/null || true
        echo "save-trials: screen at the failure: ${TMPDIR:-/tmp}/save-trials-failure.png" >&2
        xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
    fi
}
on_fail+=(screen_at_failure)

private_home
export LC_ALL=C.UTF-8
start_display

# The old wheel and the new one: the new description is the old one with an "x" in front, so
# that every byte of the file moves and a file written only in part cannot pass for either.
description=$(head -c 16000 /dev/zero | tr '\0' 'w' | sed 's/wwwwwwwwwwwwwwwwwwww/Spoke, "nipple" wwww/g')
tail_fields=', 38.0, 38.0, 17.5, 17.5, 100.0, 595.0, 597.0, 100.0, 100.0, 2, 2, 2, 2, -1, 0'
printf '"Lacewright 96.05.31", "%s"%s\r\n' "$description" "$tail_fields" >"$work/old.lwd"
printf '"Lacewright 96.05.31", "x%s"%s\r\n' "$description" "$tail_fields" >"$work/new.lwd"

program_pid=0
# Starts the program on the wheel, puts an "x" in front of the description and leaves the
# window ready for Ctrl+S.
start_and_change() {
    local file=$1
    "$program" "$file" >>"$work/program.log" 2>&1 &
    program_pid=$!
    local name
    name=$(basename "$file")
    wait_for 20 xdotool search --onlyvisible --pid "$program_pid" --name "^Lacewright - \\[$name\\]\$" ||
        fail "no window for $file"
    # A search can fail while the program's windows come and go; it is tried again.
    local window=""
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        window=$(xdotool search --onlyvisible --pid "$program_pid" --name "^Lacewright - \\[$name\\]\$" 2>/dev/null | tail -n1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    xdotool windowactivate "$window" 2>/dev/null || true
    wait_for 5 sh -c "[ \"\$(xdotool getactivewindow getwindowname)\" = 'Lacewright - [$name]' ]" ||
        fail "the window did not become active"
    sleep 0.2
    xdotool key ctrl+Home
    xdotool type x
}
stop_program() {
    kill -KILL "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}
leftovers() { find "$1" -mindepth 1 ! -name "$2" | wc -l; }

# Kill trials: Ctrl+S, then SIGKILL after a random pause of a few milliseconds at most.
kill_case() {
    local label=$1 closed=$2
    local folder=$work/$label
    mkdir -p "$folder"
    local old=0 new=0 lost=0 leftAfterKill=0
    for ((trial = 1; trial <= kills; trial++)); do
        chmod u+w "$folder"
        cp "$work/old.lwd" "$folder/wheel.lwd"
        [ "$closed" = yes ] && chmod a-w "$folder"
        start_and_change "$folder/wheel.lwd"
        xdotool key --delay 0 ctrl+s
        # A busy pause, not a sleep: starting a process would take longer than the save.
        for ((spin = RANDOM % 3000; spin > 0; spin--)); do :; done
        stop_program
        if cmp -s "$folder/wheel.lwd" "$work/old.lwd"; then
            old=$((old + 1))
        elif cmp -s "$folder/wheel.lwd" "$work/new.lwd"; then
            new=$((new + 1))
        else
            lost=$((lost + 1))
            cp "$folder/wheel.lwd" "$work/lost-$label-$trial.lwd"
        fi
        if [ "$(leftovers "$folder" wheel.lwd)" -gt 0 ]; then
            leftAfterKill=$((leftAfterKill + 1))
        fi
    done
    # A program killed between naming its new file and putting it in place leaves that file;
    # the next save into the folder takes it away, so that none pile up.
    chmod u+w "$folder"
    cp "$work/old.lwd" "$folder/wheel.lwd"
    [ "$closed" = yes ] && chmod a-w "$folder"
    start_and_change "$folder/wheel.lwd"
    xdotool key ctrl+s
    wait_for 10 cmp -s "$folder/wheel.lwd" "$work/new.lwd" || fail "the last save in $label failed"
    stop_program
    local left
    left=$(leftovers "$folder" wheel.lwd)
    echo "save-trials: kill, $label: $kills trials: $old old, $new new, $lost lost;" \
        "a file left beside it after $leftAfterKill kills, $left after the next save"
    [ "$lost" -eq 0 ] || fail "$lost wheels lost in $label"
    [ "$left" -eq 0 ] || fail "files left in $label: $(ls -A "$folder")"
}

# Fault trials: the save must fail with the message, and the old file stay byte for byte.
message_shown() { xdotool search --onlyvisible --pid "$program_pid" --name '^File Error$' 2>/dev/null; }
fault_case() {
    local label=$1
    local folder=$work/$label
    local kept=0 changed=0 silent=0
    for ((trial = 1; trial <= faults; trial++)); do
        chmod -R u+w "$work/$label" 2>/dev/null || true
        rm -rf "$folder"
        mkdir -p "$folder"
        cp "$work/old.lwd" "$folder/wheel.lwd"
        case $label in
        full-disk-closed-folder) chmod a-w "$folder" ;;
        read-only-file) chmod a-w "$folder/wheel.lwd" ;;
        esac
        (
            # A file may grow to 8 KB only, as on a full disk; the signal is ignored so that
            # the write fails instead.
            [ "$label" = full-disk-closed-folder ] && ulimit -f 8
            trap '' XFSZ
            start_and_change "$folder/wheel.lwd"
            echo "$program_pid" >"$work/pid"
            wait_for 5 true
        )
        program_pid=$(cat "$work/pid")
        if [ "$label" = folder-removed ]; then
            mv "$folder/wheel.lwd" "$work/removed.lwd"
            rmdir "$folder"
        fi
        xdotool key ctrl+s
        if wait_for 10 message_shown; then :; else silent=$((silent + 1)); fi
        stop_program
        if [ "$label" = folder-removed ]; then
            [ ! -e "$folder" ] || changed=$((changed + 1))
            cmp -s "$work/removed.lwd" "$work/old.lwd" && kept=$((kept + 1))
        elif cmp -s "$folder/wheel.lwd" "$work/old.lwd"; then
            kept=$((kept + 1))
        else
            changed=$((changed + 1))
        fi
        [ -d "$folder" ] && [ "$(leftovers "$folder" wheel.lwd)" -eq 0 ] || [ ! -d "$folder" ] ||
            fail "files left in $label: $(ls -A "$folder")"
    done
    echo "save-trials: fault, $label: $faults trials: $kept kept, $changed changed, $silent without a message"
    [ "$changed" -eq 0 ] && [ "$kept" -eq "$faults" ] || fail "the old wheel changed in $label"
    [ "$silent" -eq 0 ] || fail "no message in $silent trials of $label"
}

kill_case ordinary-folder no
kill_case closed-folder yes
fault_case full-disk-closed-folder
fault_case read-only-file
fault_case folder-removed
echo "save-trials: passed"
