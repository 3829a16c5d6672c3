#!/bin/bash
# Resident memory (VmRSS) of the running game with its main window shown,
# on a private X server. Usage: bench/memory.sh [program]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ -z ${DISPLAY:-} || ${QUINTROLL_BENCH_XVFB:-} != 1 ]]; then
  QUINTROLL_BENCH_XVFB=1 exec tests/support/with_xvfb.sh "$0" "$@"
fi

readonly program=${1:-build/bin/quintroll}
readonly main_title='^Quintroll - v1\.0 - Orvandel Software$'
readonly bound_s=10

pid=
cleanup() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

"$program" 2>/dev/null &
pid=$!
for ((waited = 0; waited < bound_s * 50; waited++)); do
  [[ -n $(xdotool search --all --onlyvisible --pid "$pid" --name "$main_title" 2>/dev/null) ]] && break
  sleep 0.02
done
((waited < bound_s * 50)) || { echo "the main window did not show within $bound_s s" >&2; exit 1; }
# Let the first paint settle before reading.
sleep 0.5
grep -E '^Vm(RSS|HWM)' "/proc/$pid/status"
