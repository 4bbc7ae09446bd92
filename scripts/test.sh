#!/usr/bin/env bash
# Installs what is missing, builds Lacewright with its tests and runs the whole test suite
# headless. Arguments after the build folder go to the configure step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
shift || true
"$top/scripts/setup.sh" test
"$top/scripts/build.sh" "$build" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"${JOBS:-$(nproc)}"
