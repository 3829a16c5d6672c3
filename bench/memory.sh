#!/bin/bash
# Resident memory of the program at rest with its main window shown.
# Usage: bench/memory.sh [program]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly program=${1:-$game}
need_built "$program"
start_at_rest "$program"
echo "resident memory at rest: $(resident_kb) kB"
