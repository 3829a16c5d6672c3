#!/bin/bash
# Time from the program's start to its splash window being mapped, on a
# private X server, over a few runs. Usage: bench/startup.sh [program] [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ -z ${DISPLAY:-} || ${QUINTROLL_BENCH_XVFB:-} != 1 ]]; then
  QUINTROLL_BENCH_XVFB=1 exec tests/support/with_xvfb.sh "$0" "$@"
fi

readonly program=${1:-build/bin/quintroll}
readonly runs=${2:-5}
readonly bound_ms=10000

pid=
cleanup() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

now_ms() { date +%s%3N; }

for ((run = 1; run <= runs; run++)); do
  start=$(now_ms)
  "$program" 2>/dev/null &
  pid=$!
  # Polled as fast as xdotool answers, a few milliseconds a look.
  until [[ -n $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null) ]]; do
    (($(now_ms) - start < bound_ms)) || { echo "run $run: no splash within $bound_ms ms" >&2; exit 1; }
  done
  echo "run $run: splash mapped after $(($(now_ms) - start)) ms"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
