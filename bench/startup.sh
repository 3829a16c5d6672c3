#!/bin/bash
# Milliseconds from exec to the splash being mapped and to the main window
# being mapped, as the X server reports them, medians over a few runs.
# Usage: bench/startup.sh [program] [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly program=${1:-$game}
need_built "$program"
read -r splash main < <(mapped_ms "${2:-5}" "$program")
echo "splash mapped after ${splash} ms, main window after ${main} ms"
