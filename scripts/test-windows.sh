#!/usr/bin/env bash
# Cross-builds the core, kuiretto-gen and their tests for 64-bit Windows with mingw-w64
# and runs the tests under wine, after installing whatever Debian packages are missing.
# Usage: scripts/test-windows.sh [windows-build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"

source "$root/scripts/install-packages.sh"
install_missing_packages cmake make g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest libcli11-dev \
  wine wine64

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

# A wine prefix of the build's own, made before the tests start side by side; quiet,
# and without the offers of Mono and Gecko, which nothing here needs.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1
cd "$build"
ctest --output-on-failure -j"$(nproc)"
