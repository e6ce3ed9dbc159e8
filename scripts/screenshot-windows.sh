#!/usr/bin/env bash
# Saves docs/window-wine.png: the window of the Windows build under wine, as the
# window test under wine shows it (a first start, on a virtual X display, with the
# Japanese fonts that scripts/test-windows.sh gives its wine prefix). Run
# scripts/test-windows.sh first; it builds both folders.
# Usage: scripts/screenshot-windows.sh [native-build-dir [windows-build-dir]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="$(realpath "${1:-$root/build}")"
build="$(realpath "${2:-$root/build-windows}")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || bash "$root/tests/windows/make-wine-prefix.sh"
bash "$root/tests/windows/window-under-wine.sh" "$build/app" "$native/app/kuiretto" "$root/app/window/TForm1.ui" \
  "$version" "$root/docs/window-wine.png"
