#!/bin/bash
# CPU time the game uses over 5 s between games, main window shown, on a
# private X server; it should be about zero. Usage: bench/idle_cpu.sh [program]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ -z ${DISPLAY:-} || ${QUINTROLL_BENCH_XVFB:-} != 1 ]]; then
  QUINTROLL_BENCH_XVFB=1 exec tests/support/with_xvfb.sh "$0" "$@"
fi

readonly program=${1:-build/bin/quintroll}
readonly main_title='^Quintroll - v1\.0 - Orvandel Software$'
readonly bound_s=10
readonly idle_s=5

pid=
cleanup() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# User and system ticks of the process (fields 14 and 15 of its stat line).
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

"$program" 2>/dev/null &
pid=$!
for ((waited = 0; waited < bound_s * 50; waited++)); do
  [[ -n $(xdotool search --all --onlyvisible --pid "$pid" --name "$main_title" 2>/dev/null) ]] && break
  sleep 0.02
done
((waited < bound_s * 50)) || { echo "the main window did not show within $bound_s s" >&2; exit 1; }
sleep 0.5
before=$(ticks)
sleep "$idle_s"
after=$(ticks)
echo "CPU ticks over ${idle_s} s idle: $((after - before)) (at $(getconf CLK_TCK) a second)"
