#!/bin/bash
# Milliseconds from exec to the splash being mapped and to the main window
# being mapped, as the X server reports them, medians over a few runs.
# Usage: bench/startup.sh [program] [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly program=${1:-$game}
readonly runs=${2:-5}
need_built "$program"
splash='' main=''
for ((run = 0; run < runs; run++)); do
  times=$(mapped_ms "$program")
  splash+="${times% *}"$'\n' main+="${times#* }"$'\n'
done
echo "splash mapped after $(median <<<"$splash") ms, main window after $(median <<<"$main") ms, medians of $runs"
