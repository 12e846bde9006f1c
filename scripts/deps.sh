#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
# Given "windows", those of the Windows cross-build.
# The window tests look at a private X server with xwininfo (x11-utils) and xwd (x11-apps).
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev zlib1g-dev libcjson-dev libstb-dev
      libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth unzip zip strace
      x11-utils x11-apps)
# "windows": the cross-build's tools instead (scripts/windows.sh): MinGW-w64 with posix
# threads, Wine, zlib for MinGW, googletest's sources, and zip for the package.
if [ "${1:-}" = windows ]; then
    pkgs=(cmake ccache mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64
          libz-mingw-w64-dev googletest libstb-dev zip python3)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    $SUDO apt-get install -y "${missing[@]}"
fi
