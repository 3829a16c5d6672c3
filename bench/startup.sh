#!/bin/bash
# Time from the program's start to its splash window being mapped, as the X
# server reports it, on a private X server, over a few runs.
# Usage: bench/startup.sh [program] [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tests/support/game_process.sh
run_on_private_display "$@"

readonly program=${1:-build/bin/quintroll}
readonly runs=${2:-5}
readonly watcher=build/bench/map_watch

mkdir -p "$(dirname "$watcher")"
[[ $watcher -nt bench/map_watch.c ]] || cc -O2 -Wall -Wextra -o "$watcher" bench/map_watch.c -lxcb

for ((run = 1; run <= runs; run++)); do
  echo "run $run: splash mapped after $("$watcher" "$program" 2>/dev/null) ms"
done
