#!/usr/bin/env bash
# Builds everything and runs every test, the lints among them; then the core, the
# command line and the window once more under the sanitizers; then the Windows
# build's tests under wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
# Warnings are errors in every build here, so that none slips in unseen.
export KUIRETTO_WERROR=ON
# What the tests need beyond the build: for the window's tests of X11 a virtual
# display, a clipboard reader, a session bus and the accessibility bus; the lints.
source "$root/scripts/install-packages.sh"
install_missing_packages xvfb xauth xclip dbus at-spi2-core clang-tidy shellcheck
bash "$root/scripts/setup.sh" "$build"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
bash "$root/scripts/test-sanitized.sh" "$build-sanitized"
bash "$root/scripts/test-windows.sh" "$build"
