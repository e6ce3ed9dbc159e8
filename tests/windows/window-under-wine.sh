#!/usr/bin/env bash
# The window under wine, driven as a user drives it, against the Linux build doing the
# same on the same virtual X display: each started from a portable folder of its own,
# its window found by its title, the Copy button pressed and its box closed, the list
# read back from the X clipboard (wine's bridge turns the Windows side's CR LF into
# LF there; the window's own tests check the CR LF), the Exit button pressed. The two
# clipboards and the two setting.dat files must be the same bytes.
# Usage: window-under-wine.sh WINDOWS-APP-DIR LINUX-KUIRETTO TFORM1-UI VERSION [SCREENSHOT.png]
# WINDOWS-APP-DIR is the Windows build's app folder (kuiretto.exe and what its build
# laid out beside it, listed in kuiretto_runtime.txt). With SCREENSHOT the window under
# wine is also saved as that PNG. WINEPREFIX and WINEDEBUG come from the caller.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/windows/x-session.sh
source "$here/x-session.sh"
app_dir=$1 linux=$2 ui=$3 version=$4 screenshot=${5:-}
title="クイレットVer.$version"
box_title="クイレット"

work="$(mktemp -d)"
trap stop_all EXIT
start_display

mkdir "$work/windows" "$work/linux"
cp "$app_dir/kuiretto.exe" "$work/windows/"
while read -r file; do
  mkdir -p "$work/windows/$(dirname "$file")"
  cp "$app_dir/$file" "$work/windows/$file"
done <"$app_dir/kuiretto_runtime.txt"
cp "$linux" "$work/linux/kuiretto"

# session NAME COMMAND...: the program's first start, Copy, the box closed, Exit.
session() {
  local name=$1 started=$SECONDS
  shift
  "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids_to_stop+=("$pid")
  local window
  window="$(find_window "$title" 240)" || { cat "$work/$name.log" >&2; return 1; }
  echo "$name: window shown after $((SECONDS - started)) s"
  if [ -n "$screenshot" ] && [ "$name" = windows ]; then
    sleep 1
    import -window "$window" "$screenshot"
  fi
  click "$window" "$ui" Btn_Copy
  press_return_in "$box_title"
  local i
  for ((i = 0; i < 100; i++)); do
    LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1 || break
    sleep 0.1
  done
  xclip -o -selection clipboard >"$work/$name.clipboard"
  click "$window" "$ui" Btn_Exit
  wait_gone "$pid" 60 || { cat "$work/$name.log" >&2; return 1; }
  echo "$name: ended after $((SECONDS - started)) s"
}

session linux env QT_QPA_PLATFORM=xcb "$work/linux/kuiretto"
session windows wine "$work/windows/kuiretto.exe"

printf 'D%d\n' 0 1 2 3 4 5 6 7 8 9 >"$work/expected.clipboard"
failed=0
for name in linux windows; do
  if ! cmp "$work/expected.clipboard" "$work/$name.clipboard"; then
    echo "$name: the clipboard holds something else than the default list D0 … D9:" >&2
    od -c "$work/$name.clipboard" | head -n 10 >&2
    failed=1
  fi
done
for name in linux windows; do
  [ -f "$work/$name/setting.dat" ] || { echo "$name: no setting.dat beside the executable" >&2; failed=1; }
done
if ((!failed)) && ! cmp "$work/linux/setting.dat" "$work/windows/setting.dat"; then
  echo "setting.dat under wine differs from the Linux build's" >&2
  diff <(od -c "$work/linux/setting.dat") <(od -c "$work/windows/setting.dat") >&2 || true
  failed=1
fi
if ((failed)); then
  exit 1
fi
echo "the window under wine: Copy put D0 … D9 on the clipboard, Exit wrote setting.dat as the Linux build does ($(wc -c <"$work/windows/setting.dat") bytes)"
