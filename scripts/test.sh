#!/usr/bin/env bash
# Builds everything and runs every test, then the Windows build's tests under wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
# Warnings are errors in both builds here, so that none slips in unseen.
export KUIRETTO_WERROR=ON
# What the window's tests of X11 need beyond the build: a virtual display, a clipboard
# reader, a session bus and the accessibility bus.
source "$root/scripts/install-packages.sh"
install_missing_packages xvfb xauth xclip dbus at-spi2-core
bash "$root/scripts/setup.sh" "$build"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
bash "$root/scripts/test-windows.sh" "$build"
