#!/usr/bin/env bash
# Builds the Debian package (what `cmake --install` lays out, under /usr) and checks
# it: prints its control data and files, and runs lintian, which must find no
# errors (its warnings are shown, not fatal).
# Usage: scripts/package-deb.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
bash "$root/scripts/setup.sh" "$build" kuiretto_install_files

cd "$build"
log="$(cpack -G DEB)" || { echo "$log" >&2; exit 1; }
deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$log")"
[ -f "$deb" ] || { echo "$log" >&2; echo "package-deb.sh: cpack made no .deb" >&2; exit 1; }
echo "== $deb"
dpkg-deb --info "$deb"
echo "== files"
dpkg-deb --contents "$deb"
echo "== lintian"
lintian --fail-on error "$deb"
echo "lintian: no errors"
