#!/usr/bin/env bash
# Builds the window's benchmark and prints its figures: launch to a shown window
# (on a virtual X display), and the memory each way of putting the largest list on
# the clipboard or into the primary selection takes: the peak resident set (VmHWM)
# above the window without a list, as a ratio to the list's bytes, each with its goal,
# and the longest time the window went without handling its messages; then a copy of
# 10,000,000 template lines set in the list area, its peak against the list's bytes,
# whether its progress dialog shows with its cancel button, and a copy cancelled there.
# Usage: scripts/bench-window.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUIRETTO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kuiretto_window_bench >/dev/null

bench="$build/bench/kuiretto_window_bench"
echo "== Start (goal < 300 ms)"
xvfb-run -a -s "-screen 0 1024x768x24" "$bench" start 20 2>/dev/null
echo "== The largest list to the clipboard: peak resident set above the window without a list, x the list's bytes"
echo "-- Copy button alone (goal < 3; the list itself is 1)"
QT_QPA_PLATFORM=offscreen "$bench" copy button 2>/dev/null
echo "-- Copy button after a full preview of the same list (goal <= 1.1, the memo's list included)"
QT_QPA_PLATFORM=offscreen "$bench" copy after-preview 2>/dev/null
echo "-- Ctrl+A, Ctrl+C in the memo after a full preview (goal: at most the list plus the selection; 1.1 for the whole list)"
QT_QPA_PLATFORM=offscreen "$bench" copy selection 2>/dev/null
echo "-- All but the first line selected in the memo, Ctrl+C (goal: at most the list plus the selection)"
QT_QPA_PLATFORM=offscreen "$bench" copy part 2>/dev/null
echo "== 10,000,000 template lines through the list area: peak x the list's bytes (goal <= 1.1), the progress dialog"
QT_QPA_PLATFORM=offscreen "$bench" template 2>/dev/null
if command -v xclip >/dev/null; then
  echo "-- The same, then another program pastes it (xclip on a virtual X display)"
  xvfb-run -a -s "-screen 0 1024x768x24" "$bench" paste part 2>/dev/null
  echo "-- Ctrl+A, Ctrl+C, then another program pastes it"
  xvfb-run -a -s "-screen 0 1024x768x24" "$bench" paste selection 2>/dev/null
  echo "-- All but the first line selected in the memo: the primary selection, then a middle click elsewhere" \
    "(goal: no copy, the window free at once)"
  xvfb-run -a -s "-screen 0 1024x768x24" "$bench" paste primary 2>/dev/null
fi
