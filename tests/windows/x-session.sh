# shellcheck shell=bash
# Sourced by the window tests under wine: a virtual X display of their own, the
# window found by its title, the form's controls clicked where the layout puts them.
# The caller sets `trap stop_all EXIT`.

pids_to_stop=()
stop_all() {
  local pid
  for pid in "${pids_to_stop[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "${work:-}" ] || rm -rf "$work"
}

# Starts Xvfb on a free display (it names the display once it is ready) and exports DISPLAY.
start_display() {
  local number_file="$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
  pids_to_stop+=($!)
  local i
  for ((i = 0; i < 200; i++)); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  [ -s "$number_file" ] || { echo "Xvfb did not start" >&2; return 1; }
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
}

# find_window TITLE [SECONDS]: the id of the shown window of that exact title.
find_window() {
  local title=$1 deadline=$((SECONDS + ${2:-60})) ids
  while ((SECONDS < deadline)); do
    ids="$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true)"
    if [ -n "$ids" ]; then
      head -n 1 <<<"$ids"
      return 0
    fi
    sleep 0.2
  done
  echo "no window titled $title within ${2:-60} s" >&2
  return 1
}

# control_centre UI NAME: "x y" of the control's centre within the form, from the
# geometries of the control and the widgets around it in the layout file.
control_centre() {
  local ui=$1 name=$2 x=0 y=0 v
  for v in $(xmllint --xpath "//widget[@name='$name']/ancestor::widget/property[@name='geometry']/rect/x/text()" "$ui"); do
    x=$((x + v))
  done
  for v in $(xmllint --xpath "//widget[@name='$name']/ancestor::widget/property[@name='geometry']/rect/y/text()" "$ui"); do
    y=$((y + v))
  done
  local rect="//widget[@name='$name']/property[@name='geometry']/rect"
  x=$((x + $(xmllint --xpath "$rect/x/text()" "$ui") + $(xmllint --xpath "$rect/width/text()" "$ui") / 2))
  y=$((y + $(xmllint --xpath "$rect/y/text()" "$ui") + $(xmllint --xpath "$rect/height/text()" "$ui") / 2))
  echo "$x $y"
}

# click WINDOW UI NAME: a click of the left button on the control, as a user's.
click() {
  local window=$1 ui=$2 name=$3 x y
  read -r x y < <(control_centre "$ui" "$name")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# press_return_in TITLE: Return in the box of that title, once it is shown. Without a
# window manager the keyboard goes where the focus is put, so it is put on the box.
press_return_in() {
  local box
  box="$(find_window "$1" 30)" || return 1
  sleep 0.3
  xdotool windowfocus "$box"
  sleep 0.3
  xdotool key Return
}

# wait_gone PID [SECONDS]: true once the process has ended.
wait_gone() {
  local pid=$1 deadline=$((SECONDS + ${2:-60}))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || { echo "process $pid still runs after ${2:-60} s" >&2; return 1; }
    sleep 0.2
  done
}
