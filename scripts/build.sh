#!/usr/bin/env bash
# Configures and builds into a folder (default: build) for development: with the tests and
# benchmarks, warnings as errors. Extra arguments go to the configure step and can turn any of
# these off again (-DLACEWRIGHT_BENCH=OFF).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
shift || true
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLACEWRIGHT_WERROR=ON -DBUILD_TESTING=ON -DLACEWRIGHT_BENCH=ON "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
