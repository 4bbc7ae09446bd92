#!/usr/bin/env bash
# Installs the Debian packages Lacewright builds, runs and is tested with. Quick when they are
# all there already: nothing is fetched then.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    fonts-liberation2 libbenchmark-dev
    xvfb xauth xdotool x11-utils x11-apps openbox xclip imagemagick
    poppler-utils cups printer-driver-cups-pdf libcups2-dev
    clang-14 libclang-rt-14-dev
    shared-mime-info desktop-file-utils
)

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
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
