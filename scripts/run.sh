#!/usr/bin/env bash
# Builds the program and starts the window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" "$root/build"
exec "$root/build/app/kuiretto" "$@"
