#!/usr/bin/env bash
# The hint's table on the user-interface thread on a private X server, on one
# core: from Help > Hint until its window is painted. Usage: bench/hint.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/bench/hint_timing
[ -x "$program" ] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
exec tests/support/with_xvfb.sh taskset -c 0 "$program" build/bin/expert_policy.bin "${1:-50}"
