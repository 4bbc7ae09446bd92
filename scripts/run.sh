#!/usr/bin/env bash
# Installs what building and running needs, builds Lacewright and starts it. Arguments go to
# the program. A fresh build folder holds the program alone, without the tests; a build folder
# that scripts/test.sh set up keeps its settings.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" run
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"${JOBS:-$(nproc)}"
exec "$top/build/lacewright" "$@"
