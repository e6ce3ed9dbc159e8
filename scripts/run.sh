#!/usr/bin/env bash
# Builds the two programs (only what changed, quietly) and starts the window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" "$root/build" kuiretto kuiretto-gen
exec "$root/build/app/kuiretto" "$@"
