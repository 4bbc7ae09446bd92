#!/usr/bin/env bash
# Runs the start-up and keystroke benchmarks on a display of their own: Xvfb with openbox, as a
# desktop would show the program. The start-up benchmark also runs offscreen in the same run.
# Usage: bench/shell/run-under-x.sh BUILD_DIR [benchmark arguments]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
session_name=run-under-x
source "$(dirname "$0")/../../tests/e2e/x-session.sh"
require_tools Xvfb openbox xprop

private_home
start_display

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/shell/bench_shell" "$@"
if [ -x "$build/bench/shell/bench_keystroke" ]; then
    "$build/bench/shell/bench_keystroke" "$@"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
