#!/usr/bin/env bash
# Installs the Debian packages that one use of the source tree needs, and only those that are
# missing: quick when they are all there already, since nothing is fetched then.
# Usage: scripts/setup.sh [run|package|test]   (without an argument: test, which is everything)
#   run      building and running Lacewright
#   package  that, and making its Debian package
#   test     that, and the test tooling: the headless X server and window manager the end-to-end
#            tests drive, the print spooler, PDF and image tools, clang for the fuzz run,
#            clang-format for the formatting check, the benchmark library and the checkers of
#            the desktop files
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libcups2-dev
    fonts-liberation2
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
package_packages=(dpkg-dev)
test_packages=(
    libbenchmark-dev
    xvfb xauth xdotool x11-utils x11-apps x11-xkb-utils openbox xclip imagemagick
    poppler-utils cups printer-driver-cups-pdf
    clang-14 libclang-rt-14-dev gdb clang-format
    shared-mime-info desktop-file-utils appstream groff-base
    libxcb-xtest0-dev libxcb-damage0-dev
)

case ${1:-test} in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: $0 [run|package|test]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
fi
