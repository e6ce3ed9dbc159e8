#!/usr/bin/env bash
# Builds what a Windows user downloads, with CPack in the Windows build folder:
# kuiretto-<version>-windows-x86_64.zip (a portable folder) and
# kuiretto-<version>-windows-x86_64.exe (the installer, with Debian's nsis), then checks
# the zip: both programs, exactly the DLLs they and their plugins import (every DLL
# imported by something in the folder, every import in the folder or Windows' own),
# the platform and style plugins, Qt's translations, the README and the licences, and
# no Uninstall.exe, which would tell the program that it is installed.
# Usage: scripts/package-windows.sh [windows-build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build-windows}")"

source "$root/scripts/install-packages.sh"
install_missing_packages nsis binutils-mingw-w64-x86-64 >&2

# What the install rules take, built first (cpack itself builds nothing).
cmake --build "$build" -j"$(nproc)" --target kuiretto kuiretto-gen kuiretto_runtime >/dev/null
name="$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
rm -f "$build/$name.zip" "$build/$name.exe"
for generator in ZIP NSIS; do
  (cd "$build" && cpack -G "$generator" >"$build/cpack-$generator.log" 2>&1) ||
    { cat "$build/cpack-$generator.log" >&2; exit 1; }
done
zip="$build/$name.zip"
installer="$build/$name.exe"
if [ ! -f "$zip" ] || [ ! -f "$installer" ]; then
  echo "cpack made no $name.zip or $name.exe" >&2
  exit 1
fi

check="$(mktemp -d)"
trap 'rm -rf "$check"' EXIT
(cd "$check" && cmake -E tar xf "$zip")
folder="$check/$name"
[ -d "$folder" ] || { echo "the zip holds no folder $name" >&2; exit 1; }
failed=0
fail() { echo "zip: $*" >&2; failed=1; }
for file in kuiretto.exe kuiretto-gen.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll \
  translations/qtbase_ja.qm README.md README.ja.md LICENSE licenses/Qt/LGPL-3 licenses/Qt/copyright; do
  [ -f "$folder/$file" ] || fail "no $file"
done
[ -z "$(find "$folder" -iname uninstall.exe)" ] || fail "holds Uninstall.exe"

# Imports of everything runnable in the folder, by lower-case name.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]'; }
declare -A imported=()
while IFS= read -r -d '' binary; do
  while read -r dll; do imported[$dll]=1; done < <(imports "$binary")
done < <(find "$folder" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
declare -A shipped=()
while IFS= read -r -d '' dll; do
  key="$(basename "$dll" | tr '[:upper:]' '[:lower:]')"
  shipped[$key]=1
  [ -n "${imported[$key]:-}" ] || fail "$(basename "$dll") is imported by nothing in the folder"
done < <(find "$folder" -maxdepth 1 -iname '*.dll' -print0)
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
# API sets (api-ms-..., ext-ms-...) are names the loader maps onto Windows' own DLLs.
for dll in "${!imported[@]}"; do
  [ -n "${shipped[$dll]:-}" ] || [ ! -d "$system_dlls" ] || [ -f "$system_dlls/$dll" ] ||
    [[ $dll == api-ms-* || $dll == ext-ms-* ]] ||
    fail "$dll is imported, but neither in the folder nor one of Windows' own"
done
((!failed)) || exit 1

size() { du -k "$1" | cut -f1; }
echo "$(basename "$zip"): $(size "$zip") KiB ($(find "$folder" -type f | wc -l) files, $(du -sk "$folder" | cut -f1) KiB unpacked)"
echo "$(basename "$installer"): $(size "$installer") KiB"
echo "DLLs beside the programs: $(cd "$folder" && printf '%s ' *.dll)"
