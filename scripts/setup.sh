#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures
# and builds the given targets, or everything. The build says nothing when nothing
# had to be built.
# Usage: scripts/setup.sh [build-dir [target...]]
# With KUIRETTO_WERROR=ON (or OFF) in the environment the build folder is configured
# with that option, so the test command's build treats warnings as errors.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true

packages=(
  g++ cmake make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins qt6-translations-l10n
  libgtest-dev libgmock-dev googletest libbenchmark-dev libcli11-dev
  fonts-ipafont-gothic
  librsvg2-bin
  dpkg-dev fakeroot lintian desktop-file-utils appstream man-db
  time
)
source "$root/scripts/install-packages.sh"
install_missing_packages "${packages[@]}"

# Configured when new, with Ninja: a build with nothing to do takes it a tenth of a
# second, where Make's takes seconds. Configured again when an option is given or a
# build file changed since, so that targets added meanwhile are known; otherwise
# skipped, which keeps a start with nothing to build quick.
options=()
[ -z "${KUIRETTO_WERROR:-}" ] || options+=(-DKUIRETTO_WERROR="$KUIRETTO_WERROR")
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
elif ((${#options[@]})) || [ -n "$(find "$root" \( -path "$root/.git" -o -path "$root/build*" \) -prune -o \
  \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$build/CMakeCache.txt" -print -quit)" ]; then
  cmake "$build" "${options[@]}" >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
# Progress lines of the steps that ran; the ones that only say that nothing had to
# be done go (Ninja's, and Make's in folders configured before Ninja was used).
cmake --build "$build" -j"$(nproc)" "${targets[@]}" |
  { grep -v -E '^ninja: no work to do\.$|^\[ *[0-9]+%\] (Built target|Automatic MOC( and UIC)? for target) ' || true; }
