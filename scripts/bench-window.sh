#!/usr/bin/env bash
# Builds the window's benchmark and prints its figures: launch to a shown window
# (on a virtual X display) and the copy of the largest list to the clipboard.
# Usage: scripts/bench-window.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUIRETTO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kuiretto_window_bench >/dev/null

bench="$build/bench/kuiretto_window_bench"
echo "== Start (goal < 300 ms)"
xvfb-run -a -s "-screen 0 1024x768x24" "$bench" start 20 2>/dev/null
echo "== Copy of the largest list (goal: peak < 3 times the list, window responsive)"
QT_QPA_PLATFORM=offscreen "$bench" copy 2>/dev/null
