#!/usr/bin/env bash
# The installer under wine, as a Windows user's silent installation: `/S` installs into
# Program Files with a Start menu entry and Uninstall.exe; the window starts from the
# installed folder and its Exit button writes setting.dat into the user's %APPDATA%,
# nothing into the program's folder; the uninstaller's `/S` removes the folder and the
# entry again. It runs in a wine prefix of its own beside the installer, so that the
# other tests' prefix never holds an installed copy.
# Usage: installer-under-wine.sh INSTALLER.exe TFORM1-UI VERSION
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/windows/x-session.sh
source "$here/x-session.sh"
installer="$(realpath "$1")" ui=$2 version=$3
title="クイレットVer.$version"

WINEPREFIX="$(dirname "$installer")/wine-prefix-installer"
export WINEPREFIX
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work="$(mktemp -d)"
trap 'stop_all; wineserver -k 2>/dev/null || true' EXIT
start_display
[ -d "$WINEPREFIX" ] || bash "$here/make-wine-prefix.sh"

program_files="$WINEPREFIX/drive_c/Program Files"
installed="$program_files/Kuiretto"
# The Start menu of all users, where an installation by an administrator puts its entry.
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kuiretto"
users="$WINEPREFIX/drive_c/users"
# What an earlier run left behind.
rm -rf "$installed" "$start_menu"
find "$users" -path '*/AppData/Roaming/kuiretto' -prune -exec rm -rf {} + 2>/dev/null || true

failed=0
fail() { echo "$*" >&2; failed=1; }

started=$SECONDS
wine "$installer" /S
wineserver -w
echo "silent install: $((SECONDS - started)) s"
for file in kuiretto.exe kuiretto-gen.exe Uninstall.exe Qt6Core.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll translations/qtbase_ja.qm LICENSE licenses/Qt/LGPL-3; do
  [ -f "$installed/$file" ] || fail "the installer put no $file into Program Files/Kuiretto"
done
[ -f "$start_menu/Kuiretto.lnk" ] ||
  fail "no Start menu entry Kuiretto.lnk in ProgramData; entries: $(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' | head -n 5)"
((!failed)) || exit 1

# kuiretto-gen from the installed folder.
gen="$(wine "$installed/kuiretto-gen.exe" --start 0 --count 2 --prefix D)"
[ "$gen" = $'D0\r\nD1\r' ] || fail "kuiretto-gen.exe in Program Files wrote: $(od -c <<<"$gen" | head -n 3)"

# The window from the installed folder, closed by its Exit button.
ls -A "$installed" >"$work/before"
wine "$installed/kuiretto.exe" >"$work/window.log" 2>&1 &
pid=$!
pids_to_stop+=("$pid")
window="$(find_window "$title" 120)" || { cat "$work/window.log" >&2; exit 1; }
click "$window" "$ui" Btn_Exit
wait_gone "$pid" 60
wineserver -w
ls -A "$installed" >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the installed window wrote into its program folder"
settings="$(find "$users" -path '*/AppData/Roaming/kuiretto/setting.dat')"
[ -n "$settings" ] || fail "the installed window wrote no setting.dat under %APPDATA%\\kuiretto"
((!failed)) || exit 1
echo "installed window: setting.dat in ${settings#"$WINEPREFIX/"}"

started=$SECONDS
wine "$installed/Uninstall.exe" /S
wineserver -w
echo "silent uninstall: $((SECONDS - started)) s"
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start menu entry"
((!failed)) || exit 1
echo "the installer installed, started and uninstalled Kuiretto $version under wine"
