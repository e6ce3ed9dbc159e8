#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (Core, Gui, Widgets, Test and the windows, offscreen
# platform plugins, shared) from Debian's own source of qt6-base, of the same version as
# the native Qt whose moc, rcc and uic it uses, with Debian's mingw-w64. It installs it
# into a cache folder outside the work tree that later clones and runs reuse, and does
# nothing when that folder already holds a Qt of the same recipe. The first build takes
# about 40 minutes on two cores and about 1 GB of disk while it runs.
#
# Prints the folder Qt is installed in (its CMAKE_PREFIX_PATH) on standard output; what
# it does goes to standard error, the build's own output to a log beside the cache.
# The cache is KUIRETTO_QT_CACHE, or ~/.cache/kuiretto (XDG_CACHE_HOME when set).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${KUIRETTO_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kuiretto}"
say() { echo "build-qt-windows: $*" >&2; }

source "$root/scripts/install-packages.sh"
install_missing_packages qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils cmake ninja-build \
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev >&2

version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
# The compilers of the project's own cross build (-posix, for C++ threads), without its
# static linking: Qt's DLLs share the compiler's runtime DLLs with the programs.
toolchain_text='set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)'
# Only what the window needs. Debian's source lacks wintab (the tablet events) and
# iaccessible2 (Qt 6 speaks UI Automation instead, so accessibility stays).
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_tabletevent=OFF
  # Without OpenGL the windows plugin's choice of a GL library at run time does not build.
  -DFEATURE_dynamicgl=OFF
  # Qt 6.4 builds its DirectWrite font database only with Direct2D, yet the windows
  # platform plugin names it whenever DirectWrite 3 is on; the GDI one is the default.
  -DFEATURE_directwrite3=OFF
)
# The recipe: a change of the Qt version, the options or the compilers' settings builds
# a new Qt in a folder of its own.
recipe="$(printf '%s\n' "$version" "${options[@]}" "$toolchain_text")"
recipe_id="$(printf '%s' "$recipe" | sha256sum | cut -c1-12)"
prefix="$cache/qt-${version%%+*}-windows-x86_64-$recipe_id"
stamp="$prefix/kuiretto-qt-recipe.txt"

mkdir -p "$cache"
# One build at a time: a second run (another clone's tests) waits for the first and
# then finds the Qt it built.
exec 9>"$cache/qt-windows.lock"
flock 9

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/qt-windows-work-$recipe_id"
log="$work/build.log"
mkdir -p "$work"
say "building Qt $version for Windows into $prefix (about 40 minutes the first time; log: $log)"

source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)"
if [ -z "$source_dir" ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # apt-get source needs a deb-src entry; one for the archives that the machine's own
  # entries name is added when there is none.
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base$'; then
    say "adding deb-src entries for the machine's Debian archives"
    entries="$(
      for f in /etc/apt/sources.list.d/*.sources; do
        if [ -f "$f" ]; then
          sed -n '/^Types:.*\bdeb\b/,/^$/p' "$f" | sed 's/^Types:.*/Types: deb-src/'
          echo
        fi
      done
      if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list
      fi
    )"
    if grep -q '^Types: deb-src' <<<"$entries"; then
      grep -v '^deb-src ' <<<"$entries" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/kuiretto-deb-src.sources >/dev/null
    fi
    if grep -q '^deb-src ' <<<"$entries"; then
      grep '^deb-src ' <<<"$entries" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/kuiretto-deb-src.list >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -qq >&2
  fi
  say "fetching the source of qt6-base $version"
  (cd "$work" && apt-get source --download-only "qt6-base=$version" >>"$log" 2>&1)
  dsc="$(find "$work" -maxdepth 1 -name 'qt6-base_*.dsc' -print -quit)"
  (cd "$work" && dpkg-source --no-check -x "$(basename "$dsc")" >>"$log" 2>&1)
  find "$work" -maxdepth 1 -type f -name 'qt6-base_*' -delete
  source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)"
fi

build="$work/build"
toolchain="$work/toolchain.cmake"
printf '%s\n' "$toolchain_text" >"$toolchain"
# Configured every time: quick, and a build that was stopped goes on where it was.
say "configuring"
cmake -G Ninja -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${options[@]}" >>"$log" 2>&1 ||
  { say "configuring failed; see $log"; exit 1; }

# Ninja's step counter, every minute, instead of a thousand lines.
ninja -C "$build" >>"$log" 2>&1 &
ninja_pid=$!
trap 'kill "$ninja_pid" 2>/dev/null || true' EXIT
while kill -0 "$ninja_pid" 2>/dev/null; do
  sleep 60 &
  wait $! || true
  step="$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)"
  [ -z "$step" ] || say "step $step"
done
wait "$ninja_pid" || { say "the build failed; see $log"; exit 1; }
trap - EXIT

rm -rf "$prefix"
ninja -C "$build" install >>"$log" 2>&1 || { say "installing failed; see $log"; exit 1; }
printf '%s\n' "$recipe" >"$stamp"
rm -rf "$work"
say "Qt for Windows is ready in $prefix"
echo "$prefix"
