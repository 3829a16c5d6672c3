#!/bin/bash
# CPU time the program uses at rest, main window shown, over a few seconds;
# it should be about zero. Usage: bench/idle_cpu.sh [program]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly program=${1:-$game}
need_built "$program"
start_at_rest "$program"
echo "CPU at rest over ${idle_s} s: $(idle_cpu_ms) ms"
