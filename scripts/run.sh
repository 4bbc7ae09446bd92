#!/usr/bin/env bash
# Installs what is missing, builds Lacewright and starts it. Arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
exec "$top/build/lacewright" "$@"
