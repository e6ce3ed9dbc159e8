#!/usr/bin/env bash
# Builds the generator's benchmarks and kuiretto-gen, then prints the figures:
# the largest list beside a fresh-memory write, the quiet preview, and
# kuiretto-gen against `seq -f` on the same 10-million-line list, whole process.
# Usage: scripts/bench-series.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs=5

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUIRETTO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kuiretto_series_bench kuiretto-gen >/dev/null

echo "== Generator (goals: ratio >= 0.8; quiet preview < 5 ms = 5000 us)"
"$build/bench/kuiretto_series_bench" --benchmark_counters_tabular=true

gen="$build/cli/kuiretto-gen"
gen_args="--start 0 --count 10000000 --prefix D --pad zero --digits 5"
file="$(mktemp /tmp/kuiretto-bench-XXXXXX)"
trap 'rm -f "$file" "$file.json"' EXIT

# Mean wall time in seconds of a shell command over $runs runs.
mean_seconds() {
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --warmup 1 --runs "$runs" --export-json "$file.json" "$1" >/dev/null
    grep -o '"mean": *[0-9.e+-]*' "$file.json" | head -1 | sed 's/.*: *//'
  else
    local start end
    start=$(date +%s.%N)
    for ((i = 0; i < runs; i++)); do bash -c "$1"; done
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" -v n="$runs" 'BEGIN { printf "%.6f\n", (e - s) / n }'
  fi
}

echo
echo "== kuiretto-gen against seq -f, 10,000,000 lines, whole process (goal: >= 5 times faster)"
echo "   timing with $(command -v hyperfine >/dev/null && echo hyperfine || echo 'a date loop'), mean of $runs runs"
for target in /dev/null "$file"; do
  ours=$(mean_seconds "$gen $gen_args > $target")
  bytes_ours=$(bash -c "$gen $gen_args" | wc -c)
  theirs=$(mean_seconds "seq -f 'D%05g' 0 9999999 > $target")
  bytes_theirs=$(seq -f 'D%05g' 0 9999999 | wc -c)
  awk -v t="$target" -v a="$ours" -v b="$theirs" -v x="$bytes_ours" -v y="$bytes_theirs" 'BEGIN {
    printf "   to %-28s kuiretto-gen %8.1f ms (%6.0f MB/s)   seq -f %8.1f ms (%6.0f MB/s)   %5.1f times faster\n",
           t, a * 1000, x / a / 1e6, b * 1000, y / b / 1e6, b / a }'
done
