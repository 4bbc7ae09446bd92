# shellcheck shell=bash
# The set-up shared by the scripts that run the real program on a display of their own: a work
# folder, a home of its own (so that no setting of the machine's user is read or written), Xvfb
# on a free display with openbox, and a clean-up that ends what was started and removes the
# work folder. Sourced, never run; set `session_name` (the prefix of every message) first.
#
# It defines: `work` (the work folder), `pids` (processes to end at exit, last first),
# `fail MESSAGE`, `wait_for SECONDS COMMAND...` (polls every `wait_step` seconds, 0.1 unless set),
# `require_tools TOOL...`, `private_home` and `start_display`. A script may add functions to
# `on_fail` (run by `fail` before it exits) and to `on_exit` (run first at exit, given the exit
# status).

: "${session_name:?set session_name before sourcing x-session.sh}"

work=$(mktemp -d)
pids=()
on_fail=()
on_exit=()

x_session_cleanup() {
    local status=$?
    local hook
    for hook in "${on_exit[@]}"; do
        "$hook" "$status"
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    # Trials may leave folders the user may not write into; the work folder goes all the same.
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap x_session_cleanup EXIT

fail() {
    echo "$session_name: FAIL: $*" >&2
    local hook
    for hook in "${on_fail[@]}"; do
        "$hook"
    done
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep "${wait_step:-0.1}"
    done
}

require_tools() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "$session_name: $tool is not installed" >&2; exit 1; }
    done
}

# A home of its own under the work folder, and none of the desktop session's variables.
private_home() {
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
    unset XDG_STATE_HOME XDG_DATA_HOME QT_QPA_PLATFORM SESSION_MANAGER
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# Xvfb on a display it picks itself (-displayfd, so that runs side by side never collide), then
# openbox on it; DISPLAY is set once both are up.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
}
