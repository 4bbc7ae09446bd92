#!/usr/bin/env bash
# Builds the release configuration into a folder (default: build-release) and makes the Debian
# package from it, then checks the package: its dependencies, its files, a stripped program and
# none of the desktop's generated caches, which belong to the packages that own the caches.
# Prints the package's path on its last line.
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build-release"}
"$top/scripts/setup.sh" package
cd "$top"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
rm -f "$build"/lacewright_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/lacewright_*.deb)

failures=0
fail() {
    echo "package: FAIL: $*" >&2
    failures=$((failures + 1))
}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6 \
    fonts-liberation2 libcups2; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
        fail "the package does not depend on $needed (Depends: $depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/lacewright ./usr/share/lacewright/lacewrig.html \
    ./usr/share/applications/lacewright.desktop ./usr/share/mime/packages/lacewright.xml \
    ./usr/share/metainfo/example.bramblecog.Lacewright.metainfo.xml \
    ./usr/share/man/man1/lacewright.1.gz ./usr/share/doc/lacewright/copyright \
    ./usr/share/icons/hicolor/48x48/apps/lacewright.png \
    ./usr/share/icons/hicolor/scalable/apps/lacewright.svg; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
generated='^\./usr/share/(mime/[^p]|applications/mimeinfo\.cache|icons/hicolor/icon-theme\.cache)'
caches=$(grep -E "$generated" <<<"$contents" || true)
[ -z "$caches" ] || fail "the package carries generated caches: $caches"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in "$unpacked/usr/bin/lacewright" "$build/lacewright"; do
    if readelf -S "$program" | grep -q '\.symtab'; then
        fail "$program is not stripped"
    fi
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "package: $(basename "$deb") depends on $depends"
echo "$deb"
