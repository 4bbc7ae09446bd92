#!/usr/bin/env bash
# Runs the start-up and keystroke benchmarks on a display of their own: Xvfb with openbox, as a
# desktop would show the program. The start-up benchmark also runs offscreen in the same run.
# Usage: bench/shell/run-under-x.sh BUILD_DIR [benchmark arguments]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "run-under-x: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "run-under-x: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/shell/bench_shell" "$@"
if [ -x "$build/bench/shell/bench_keystroke" ]; then
    "$build/bench/shell/bench_keystroke" "$@"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
