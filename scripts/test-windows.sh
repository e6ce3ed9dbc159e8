#!/usr/bin/env bash
# Cross-builds everything for 64-bit Windows with mingw-w64 into build-windows/: the
# core, kuiretto-gen, the window (against Qt for Windows, which scripts/build-qt-windows.sh
# builds once per machine into a cache outside the work tree, about 40 minutes the first
# time) and their tests, and runs the tests under wine: the suites, the window itself
# on a virtual X display against the Linux build, the zip and the installer, and the
# installer's silent install and uninstall. Installs whatever Debian packages are
# missing first. The native build gives the code page 932 table and the Linux window
# the one under wine is compared with, so those come first, through scripts/setup.sh.
# Usage: scripts/test-windows.sh [native-build-dir [windows-build-dir]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="$(realpath -m "${1:-$root/build}")"
build="$(realpath -m "${2:-$root/build-windows}")"

source "$root/scripts/install-packages.sh"
install_missing_packages cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest \
  libcli11-dev wine wine64 librsvg2-bin icoutils qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic fonts-dejavu-core \
  nsis xvfb xdotool xclip libxml2-utils imagemagick

bash "$root/scripts/setup.sh" "$native" cp932_table_file kuiretto

qt="$(bash "$root/scripts/build-qt-windows.sh")"

# A new folder is built with Ninja, as the native one is.
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
# KUIRETTO_WERROR in the environment (the test command sets it) is passed on, as
# scripts/setup.sh does.
options=()
[ -z "${KUIRETTO_WERROR:-}" ] || options+=(-DKUIRETTO_WERROR="$KUIRETTO_WERROR")
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DKUIRETTO_CP932_TABLE="$native/tests/storage/cp932-table.txt" \
  -DKUIRETTO_NATIVE_WINDOW="$native/app/kuiretto" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

# A wine prefix of the build's own, made before the tests start side by side; quiet,
# and without the offers of Mono and Gecko, which nothing here needs.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || bash "$root/tests/windows/make-wine-prefix.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
