#!/usr/bin/env bash
# Builds the suites of the core, the line index, kuiretto-gen and the window with
# AddressSanitizer and UndefinedBehaviorSanitizer into a folder of their own
# (build-sanitized/) and runs them: any report ends its test as a failure.
# Usage: scripts/test-sanitized.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-sanitized}"

suites=(series_tests storage_tests line_index_tests kuiretto_gen_tests app_tests preview_view_tests)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUIRETTO_SANITIZE=ON \
    -DKUIRETTO_BENCH=OFF -DKUIRETTO_WERROR="${KUIRETTO_WERROR:-OFF}" >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "${suites[@]}" kuiretto-gen |
  { grep -v -E '^ninja: no work to do\.$' || true; }
labels="^($(IFS='|' && echo "${suites[*]}"))\$"
(cd "$build" && ctest --output-on-failure -j"$(nproc)" -L "$labels")
