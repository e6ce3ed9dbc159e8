#!/usr/bin/env bash
# Cross-builds the core, kuiretto-gen and their tests for 64-bit Windows with mingw-w64
# and runs the tests under wine, after installing whatever Debian packages are missing.
# The code page 932 comparison needs the table that the native build writes, so that
# comes first, through scripts/setup.sh.
# Usage: scripts/test-windows.sh [native-build-dir [windows-build-dir]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="${1:-$root/build}"
build="${2:-$root/build-windows}"

source "$root/scripts/install-packages.sh"
install_missing_packages cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest \
  libcli11-dev wine wine64

bash "$root/scripts/setup.sh" "$native" cp932_table_file

# A new folder is built with Ninja, as the native one is.
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
# KUIRETTO_WERROR in the environment (the test command sets it) is passed on, as
# scripts/setup.sh does.
options=()
[ -z "${KUIRETTO_WERROR:-}" ] || options+=(-DKUIRETTO_WERROR="$KUIRETTO_WERROR")
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUIRETTO_CP932_TABLE="$native/tests/storage/cp932-table.txt" "${options[@]}" \
  >/dev/null
cmake --build "$build" -j"$(nproc)"

# A wine prefix of the build's own, made before the tests start side by side; quiet,
# and without the offers of Mono and Gecko, which nothing here needs.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1
cd "$build"
ctest --output-on-failure -j"$(nproc)"
