#!/usr/bin/env bash
# Builds the wheel reader's fuzz target through CMake with clang (libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) into BUILD_DIR and runs it for a bounded, seeded number of
# runs over our own small corpus and a few long inputs made here, so that the run reaches lines
# past the reader's 64k limit and descriptions at the box's limit. Exits non-zero when the
# target crashes, a property fails or a sanitizer reports.
#   FUZZ_RUNS    number of runs (default 20000)
#   FUZZ_SECONDS upper bound of the run's time (default 100)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$top/build-fuzz}" && cd "${1:-$top/build-fuzz}" && pwd)
runs=${FUZZ_RUNS:-20000}
seconds=${FUZZ_SECONDS:-100}

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DLACEWRIGHT_FUZZ=ON -DLACEWRIGHT_WERROR=ON -DLACEWRIGHT_BENCH=OFF \
    >/dev/null
cmake --build "$build" --target wheel_reader_fuzz -j"${FUZZ_JOBS:-6}"

# The corpus is copied so that what the run adds never lands in the source tree.
corpus="$build/corpus"
rm -rf "$corpus"
cp -r "$top/fuzz/corpus" "$corpus"
header='"Lacewright 96.05.31", "'
tail='", 38.00, 38.00, 17.50, 17.50, 100.00, 595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0'
# A first line past the line limit, one just below it, and a record of the longest description
# that the box holds, with line breaks and commas in it.
{ printf '%s' "$header"; head -c 70000 /dev/zero | tr '\0' 'x'; printf '%s\r\n' "$tail"; } \
    >"$corpus/line-past-the-limit.lwd"
{ printf '%s' "$header"; head -c 65400 /dev/zero | tr '\0' ','; printf '%s\r\n' "$tail"; } \
    >"$corpus/commas-to-the-limit.lwd"
{ printf '%s' "$header"
  for _ in $(seq 1 1012); do printf 'Spokes, 2.0\r\nmore"\n'; done
  printf '%s\r\n' "$tail"; } >"$corpus/longest-description.lwd"

cd "$build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/wheel_reader_fuzz" -seed=1 -runs="$runs" -max_total_time="$seconds" \
    -max_len=200000 -len_control=20 -timeout=20 -rss_limit_mb=4096 "$corpus"
