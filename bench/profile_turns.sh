#!/bin/bash
# Where a computer turn's CPU goes: perf samples the game over the first
# turns of a computer-against-computer game, started from rest as a player
# would, and reports the CPU ms a turn of each library and the functions that
# cost most. Another build's game is profiled with
# QUINTROLL_BENCH_GAME=<its quintroll>.
# Usage: bench/profile_turns.sh [turns]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly turns=${1:-4}
readonly top_functions=25
need_built "$game"
samples=$(mktemp)
trap 'rm -f "$samples"; end_game' EXIT
start_at_rest "$game"
start_computer_game
before=$(cpu_ms)
perf record -F 999 -o "$samples" -p "$pid" -- sleep $((turns * turn_ms / 1000)) 2>/dev/null
per_turn=$((($(cpu_ms) - before) / turns))
share() { perf report -i "$samples" --no-children --sort "$1" --stdio 2>/dev/null | grep -E '^ +[0-9]'; }
in_ms() { awk -v t="$per_turn" '{ sub("%", "", $1); v = $1 * t / 100; $1 = ""; printf "%8.1f %s\n", v, $0 }'; }
echo "CPU per computer turn of ${turn_ms} ms: $per_turn ms; by thread, ms a turn:"
share comm | in_ms
echo "by library, ms a turn:"
share dso | in_ms
echo "the costliest functions, ms a turn:"
# awk reads the report to its end: head would close the pipe on perf, whose
# SIGPIPE would then fail the script under pipefail.
share dso,symbol | awk -v t="$per_turn" -v top="$top_functions" '
  NR <= top { sub("%", "", $1); v = $1 * t / 100; $1 = ""; sub(/( -)+$/, ""); printf "%8.1f %s\n", v, $0 }'
