#!/bin/bash
# A computer-against-computer game in the real program, started from the setup
# window as a player would, in real time: CPU time per computer turn over the
# first turns, and resident memory during the game.
# Usage: bench/computer_game.sh [turns]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

need_built "$game"
start_at_rest "$game"
per_turn=$(cpu_ms_per_turn "${1:-4}")
echo "CPU per computer turn of ${turn_ms} ms: ${per_turn} ms"
resident=$(resident_kb)
echo "resident memory in the game: $resident kB, at its peak $(peak_resident_kb "$resident") kB"
