#!/usr/bin/env bash
# Builds the wheel-file reader's fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into BUILD_DIR and runs it for a bounded, seeded number of runs
# over our own small corpus. Exits non-zero when the target crashes or a sanitizer reports.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$top/build-fuzz}" && cd "${1:-$top/build-fuzz}" && pwd)
runs=${FUZZ_RUNS:-20000}

target="$build/wheel_reader_fuzz"
# shellcheck disable=SC2046
clang++-14 -std=c++20 -g -O1 -fPIC -Wall -Wextra -Werror \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$top" $(pkg-config --cflags Qt6Core) \
    "$top/fuzz/WheelReaderFuzz.cpp" \
    "$top/files/WheelFile.cpp" \
    "$top/document/NumberText.cpp" \
    "$top/platform/AwkReader.cpp" \
    "$top/platform/RuntimeError.cpp" \
    $(pkg-config --libs Qt6Core) -o "$target"

# The corpus is copied so that what the run adds never lands in the source tree.
rm -rf "$build/corpus"
cp -r "$top/fuzz/corpus" "$build/corpus"
cd "$build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$target" -seed=1 -runs="$runs" -max_len=4096 -timeout=10 "$build/corpus"
