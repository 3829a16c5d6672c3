#!/usr/bin/env bash
# The Score Sheet's time on the user-interface thread on a private X server,
# on one core: opening it in the middle of a game until painted, and a whole
# game's review. Usage: bench/sheet.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/bench/sheet_timing
[ -x "$program" ] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
exec tests/support/with_xvfb.sh taskset -c 0 "$program" build/bin/expert_policy.bin "${1:-50}"
