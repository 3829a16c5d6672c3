#!/bin/bash
# Where a computer turn's CPU goes: perf samples the game over the first
# turns of a computer-against-computer game, started from rest as a player
# would, and reports the share of each library and of the game's own code.
# Another build's game is profiled with QUINTROLL_BENCH_GAME=<its quintroll>.
# Usage: bench/profile_turns.sh [turns]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly turns=${1:-4}
need_built "$game"
samples=$(mktemp)
trap 'rm -f "$samples"; end_game' EXIT
start_at_rest "$game"
start_computer_game
perf record -F 999 -g -o "$samples" -p "$pid" -- sleep $((turns * turn_ms / 1000)) 2>/dev/null
perf report -i "$samples" --no-children --sort dso --stdio 2>/dev/null | grep -E '^ +[0-9]'
