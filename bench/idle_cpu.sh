#!/bin/bash
# CPU time the game uses over 5 s between games, main window shown, on a
# private X server; it should be about zero. Usage: bench/idle_cpu.sh [program]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tests/support/game_process.sh
run_on_private_display "$@"

readonly program=${1:-build/bin/quintroll}
readonly idle_s=5

# User and system ticks of the process (fields 14 and 15 of its stat line).
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

start_game_at_rest "$program"
before=$(ticks)
sleep "$idle_s"
after=$(ticks)
echo "CPU ticks over ${idle_s} s idle: $((after - before)) (at $(getconf CLK_TCK) a second)"
