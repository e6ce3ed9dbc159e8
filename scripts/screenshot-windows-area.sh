#!/usr/bin/env bash
# Saves docs/window-wine-area.png: the Windows build's window under wine with its list
# area shown and the KEPServerEX preset chosen, as a user finds it again at the next
# start: a portable folder whose setting.dat holds the preset's options and whose
# window.dat has the area shown. Run scripts/test-windows.sh first; it builds the
# folder and the wine prefix with the Japanese fonts.
# Usage: scripts/screenshot-windows-area.sh [windows-build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build-windows}")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || bash "$root/tests/windows/make-wine-prefix.sh"
# shellcheck source=tests/windows/x-session.sh
source "$root/tests/windows/x-session.sh"

work="$(mktemp -d)"
trap stop_all EXIT
start_display

app="$work/portable"
mkdir "$app"
cp "$build/app/kuiretto.exe" "$app/"
while read -r file; do
  mkdir -p "$app/$(dirname "$file")"
  cp "$build/app/$file" "$app/$file"
done <"$build/app/kuiretto_runtime.txt"
# The fourteen lines of a first start (the tests' fixture), then the options of the
# preset, all ASCII, so the code page 932 file needs no conversion; CR LF like them.
crlf() { sed 's/$/\r/'; }
cp "$root/tests/fixtures/setting_first_start.dat" "$app/setting.dat"
crlf >>"$app/setting.dat" <<'EOF'
Kuiretto_Options: 1
Template: "Tag{value+1}","{value+40001}",Word,1,R/W,100,,,,,,,,,,"",
Header: Tag Name,Address,Data Type,Respect Data Type,Client Access,Scan Rate,Scaling,Raw Low,Raw High,Scaled Low,Scaled High,Scaled Data Type,Clamp Low,Clamp High,Eng Units,Description,Negate Value
Preset: kepserverex-modbus
Encoding: utf-8
Line_End: lf
EOF
crlf >"$app/window.dat" <<'EOF'
Left: 300
Top: 40
Expanded: 0
List_Area: 1
EOF

wine "$app/kuiretto.exe" >"$work/window.log" 2>&1 &
pids_to_stop+=($!)
window="$(find_window "クイレットVer.$version" 240)" || { cat "$work/window.log" >&2; exit 1; }
sleep 2
import -window "$window" "$root/docs/window-wine-area.png"
echo "saved docs/window-wine-area.png"
