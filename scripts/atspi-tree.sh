#!/usr/bin/env bash
# Prints the window's accessibility tree as a screen reader gets it over AT-SPI:
# builds the window, starts it on a virtual X display in a session with an
# accessibility bus of its own, and runs scripts/atspi-tree.py against it. Installs
# what it needs when missing (the AT-SPI bus and Python bindings, Xvfb, D-Bus).
# The program starts from a folder of its own, so its settings are the defaults and
# no setting.dat of the build is touched.
# Usage: scripts/atspi-tree.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"

source "$root/scripts/install-packages.sh"
install_missing_packages at-spi2-core python3-pyatspi xvfb xauth dbus
bash "$root/scripts/setup.sh" "$build" kuiretto

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$build/app/kuiretto" "$folder/"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
# Only the tree reaches standard output (descriptor 3 inside); what the session's
# daemons say goes to standard error.
# shellcheck disable=SC2016 # the inner shell expands its own arguments
"$root/tests/app/x11-session.sh" sh -c '
  "$1/kuiretto" 2>/dev/null &
  program=$!
  /usr/bin/python3 "$2/scripts/atspi-tree.py" >&3
  status=$?
  kill "$program"
  wait "$program" 2>/dev/null
  exit "$status"' sh "$folder" "$root" 3>&1 >&2
