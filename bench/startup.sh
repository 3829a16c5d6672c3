#!/bin/bash
# Time from the program's start to its splash window being mapped, on a
# private X server, over a few runs. Usage: bench/startup.sh [program] [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tests/support/game_process.sh
run_on_private_display "$@"

readonly program=${1:-build/bin/quintroll}
readonly runs=${2:-5}

has_window() { [[ -n $(shown_windows) ]]; }

for ((run = 1; run <= runs; run++)); do
  start=$(now_ms)
  start_game "$program" 2>/dev/null
  # Polled as fast as xdotool answers, a few milliseconds a look.
  poll 0 has_window || { echo "run $run: no splash within $bound_ms ms" >&2; exit 1; }
  echo "run $run: splash mapped after $(($(now_ms) - start)) ms"
  end_game
done
