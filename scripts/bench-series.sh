#!/usr/bin/env bash
# Builds the generator's benchmarks and kuiretto-gen, then prints the figures: the
# largest list beside a fresh-memory write, the quiet preview and a template list beside
# the plain one (Google Benchmark);
# kuiretto-gen against plain `seq` and `seq -f` on 10 million lines, and the largest
# list against `cat` of a file of the same bytes in /dev/shm, all to /dev/null, whole
# process, each as a ratio beside its goal; a list of 10 million lines written through
# a template beside the same list without one, with the peak memory of template lists
# of 1, 10 and 100 million lines; a list of 10 million lines through a preset, in UTF-8
# and in UTF-16, beside the same list without a template, with its peak memory; and the
# work that must not grow with a value: the
# quiet preview of a series that wraps past the 32-bit range, at every value too, and
# the first byte of such a list, quiet previews of values no screen gives (a value of
# 2147483647 lines, numbers padded to 2147483647 digits), and numbers padded to
# hundreds of millions of digits with the process's peak memory.
# Every time is the best of $runs runs, which is the figure least disturbed by other
# work on the machine.
# Usage: scripts/bench-series.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs=5

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUIRETTO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kuiretto_series_bench kuiretto-gen >/dev/null

echo "== Generator (goals: ratio >= 0.8 beside fresh memory, >= 0.5 of a template list beside the plain one;"
echo "   quiet preview < 5 ms = 5000 us)"
"$build/bench/kuiretto_series_bench" --benchmark_counters_tabular=true

gen="$build/cli/kuiretto-gen"
work="$(mktemp -d /tmp/kuiretto-bench-XXXXXX)"
shm="$(mktemp /dev/shm/kuiretto-largest-XXXXXX)"
trap 'rm -rf "$work" "$shm"' EXIT

# Best wall time in seconds of a shell command over $runs runs.
best_seconds() {
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/times.json" "$1" >/dev/null 2>&1
    grep -o '"min": *[0-9.e+-]*' "$work/times.json" | head -1 | sed 's/.*: *//'
  else
    local best="" start end
    bash -c "$1"  # warm-up
    for ((i = 0; i < runs; i++)); do
      start=$(date +%s.%N)
      bash -c "$1"
      end=$(date +%s.%N)
      best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
    done
    echo "$best"
  fi
}

# Peak resident memory of a shell command in MB, or "n/a" without GNU time.
peak_mb() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/peak" bash -c "$1" >/dev/null
    awk '{ printf "%.1f", $1 / 1024 }' "$work/peak"
  else
    echo "n/a (GNU time, Debian package time, is not installed)"
  fi
}

# One comparison: ours and theirs to /dev/null, as "N times faster" or as a share of
# their time, with the goal beside it.
compare() {
  local label="$1" ours="$2" theirs="$3" how="$4" goal="$5" a b
  a=$(best_seconds "$ours > /dev/null")
  b=$(best_seconds "$theirs > /dev/null")
  awk -v l="$label" -v a="$a" -v b="$b" -v how="$how" -v g="$goal" 'BEGIN {
    if (how == "faster") r = sprintf("%.2f times faster (goal %s)", b / a, g)
    else r = sprintf("%.2f of its time (goal %s)", a / b, g)
    printf "   %-46s kuiretto-gen %8.1f ms   other %8.1f ms   %s\n", l, a * 1000, b * 1000, r }'
}

plain="--start 0 --count 10000000"
prefixed="--start 0 --count 10000000 --prefix D --pad zero --digits 5"
largest="--start 0 --count 99999 --prefix D --pad zero --digits 5 --sub 999 --sub-delim . --sub-pad"
# shellcheck disable=SC2086 # each list's options, one word each
"$gen" $largest >"$shm"

echo
echo "== kuiretto-gen against its peers, to /dev/null, whole process"
echo "   best of $runs runs, timed with $(command -v hyperfine >/dev/null && echo hyperfine || echo 'a date loop')"
compare "plain seq, 10,000,000 lines" "$gen $plain" "seq 0 9999999" faster ">= 2"
compare "seq -f 'D%05g', 10,000,000 lines" "$gen $prefixed" "seq -f 'D%05g' 0 9999999" faster ">= 5"
compare "cat of the largest list ($(($(stat -c %s "$shm") / 1000000)) MB in /dev/shm)" \
  "$gen $largest" "cat $shm" share "<= 0.5"

echo
echo "== Template lists beside the same list without one, to /dev/null, whole process"
# The backslashes reach kuiretto-gen as they stand: its template reads \t as a tab.
tagged() { printf '%s\n' "--start 0 --count $1 --prefix D --template 'Tag{n:06}\t{entry}\t{value:08X}'"; }
untagged="--start 0 --count 10000000 --prefix D"
a=$(best_seconds "$gen $untagged > /dev/null")
# shellcheck disable=SC2086 # as above
plain_bytes=$("$gen" $untagged | wc -c)
awk -v a="$a" -v pa="$plain_bytes" 'BEGIN {
  printf "   10,000,000 lines without a template (%s): %8.1f ms, %5.1f M lines/s, %6.0f MB/s\n", ARGV[1], a * 1000, 10 / a, pa / a / 1e6 }' \
  "$untagged"
# 10,000,000 lines of the options $2, named $1, beside the plain list.
beside_plain() {
  local b
  b=$(best_seconds "$gen $2 > /dev/null")
  awk -v a="$a" -v b="$b" -v pa="$plain_bytes" -v pb="$(bash -c "$gen $2" | wc -c)" 'BEGIN {
    printf "   %s (%s): %8.1f ms, %5.1f M lines/s, %6.0f MB/s\n", ARGV[1], ARGV[2], b * 1000, 10 / b, pb / b / 1e6
    printf "     at %.2f of the plain speed in lines (goal >= 0.5), %.2f in bytes\n", a / b, (pb / b) / (pa / a) }' \
    "$1" "$2"
}
beside_plain "10,000,000 lines through the template" "$(tagged 10000000)"
for fields in '{value+40001}' '{value*2+1:04X}' '{i*16+0x100:X}' \
  '{value*2+1:08X}\t{i*16+0x100:X}\t{value+40001}'; do
  beside_plain "10,000,000 lines through arithmetic" "--start 0 --count 10000000 --prefix D --template '{entry}\t$fields'"
done
beside_plain "10,000,000 quoted CSV rows numbered from 1" \
  "--start 0 --count 10000000 --prefix D --template '{entry:q},{value+40001:q},Word,1,R/W,100'"
for count in 1000000 10000000 100000000; do
  awk -v c="$count" -v m="$(peak_mb "$gen $(tagged $count) > /dev/null")" \
    'BEGIN { printf "   peak memory of %d template lines: %s MB (goal: the same whatever the count)\n", c, m }'
done

echo
echo "== A list through a preset beside the same list without a template, each encoding alike, to /dev/null,"
echo "   whole process"
bare="--start 0 --count 10000000 --prefix Valve_"
for encoding in utf-8 utf-16le; do
  plain="$bare --encoding $encoding"
  preset="$plain --preset studio5000"
  a=$(best_seconds "$gen $plain > /dev/null")
  b=$(best_seconds "$gen $preset > /dev/null")
  # shellcheck disable=SC2086 # the options, one word each
  awk -v a="$a" -v b="$b" -v pa="$("$gen" $plain | wc -c)" -v pb="$("$gen" $preset | wc -c)" \
    -v m="$(peak_mb "$gen $preset > /dev/null")" 'BEGIN {
    printf "   10,000,000 lines without a template (%s): %8.1f ms, %5.1f M lines/s, %6.0f MB/s\n", ARGV[1], a * 1000, 10 / a, pa / a / 1e6
    printf "   10,000,000 lines through the preset (%s): %8.1f ms, %5.1f M lines/s, %6.0f MB/s, peak memory %s MB\n",
           ARGV[2], b * 1000, 10 / b, pb / b / 1e6, m
    printf "   the preset list at %.2f of the speed in lines (goal >= 0.5), %.2f in bytes\n", a / b, (pb / b) / (pa / a) }' \
    "$plain" "$preset"
done

echo
echo "== Work bounded by the output, not by a value"
wrapping="--start 0 --count 2147483647 --step 3 --preview"
awk -v t="$(best_seconds "$gen $wrapping > /dev/null")" \
  'BEGIN { printf "   quiet preview of a series that wraps (%s): %.1f ms (goal: at once)\n", ARGV[1], t * 1000 }' "$wrapping"
everyValue="--start 0 --count 2147483647 --step 2147483647"
awk -v p="$(best_seconds "$gen $everyValue --preview > /dev/null")" -v f="$(best_seconds "$gen $everyValue | head -c 1 > /dev/null")" \
  'BEGIN { printf "   a series that wraps at every value (%s): quiet preview %.1f ms, first byte of the list %.1f ms (goal: at once)\n",
           ARGV[1], p * 1000, f * 1000 }' "$everyValue"
for extreme in "--sub 2147483647" "--repeat 2147483647" "--pad zero --digits 2147483647"; do
  quiet="--start 0 --count 99999 $extreme --preview"
  # shellcheck disable=SC2086 # the options, one word each
  awk -v t="$(best_seconds "$gen $quiet > /dev/null")" -v b="$("$gen" $quiet | wc -c)" -v l="$("$gen" $quiet | wc -l)" \
    'BEGIN { printf "   quiet preview with %s: %.1f ms, %d lines, %d bytes (goal: at once, bounded)\n", ARGV[1], t * 1000, l, b }' \
    "$extreme"
done
for digits in 300000000 2000000000; do
  padded="--start 0 --count 1 --pad zero --digits $digits"
  seconds=$(best_seconds "$gen $padded > /dev/null")
  awk -v d="$digits" -v t="$seconds" -v m="$(peak_mb "$gen $padded > /dev/null")" 'BEGIN {
    printf "   one number padded to %d digits: %.2f s (%.0f MB/s), peak memory %s MB (goal: a few MB, bounded by the output buffer)\n",
           d, t, d / t / 1e6, m }'
done
