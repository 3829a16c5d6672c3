#!/bin/bash
# Resident memory (VmRSS) of the running game with its main window shown,
# on a private X server. Usage: bench/memory.sh [program]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tests/support/game_process.sh
run_on_private_display "$@"

readonly program=${1:-build/bin/quintroll}

start_game_at_rest "$program"
grep -E '^Vm(RSS|HWM)' "/proc/$pid/status"
