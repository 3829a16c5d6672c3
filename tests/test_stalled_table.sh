#!/bin/bash
# Starts the game on the current X display (run it under with_xvfb.sh) with
# every read of the Expert's table stalled, closes it through the Exit
# question, and checks that the process has ended within a second of the
# answer: the program's end must never wait for the table.
# Usage: test_stalled_table.sh <path of the quintroll program> <path of the stalling library>
set -euo pipefail

readonly program=$1 stall_library=$2
readonly end_bound_ms=1000

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

mark=$(mktemp -u)
trap 'end_game; rm -f "$mark"' EXIT
stalled() { [[ -e $mark ]]; }

# A preloaded library is no sanitizer's runtime; let a sanitized game start anyway.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
STALLED_TABLE_MARK=$mark LD_PRELOAD=$stall_library start_game "$program"
poll "$look_s" stalled || fail "the table's read never started"
poll "$look_s" has_shown_window "$main_title" || fail "the main window did not show"
main=$(shown_window "$main_title")
xdotool windowfocus --sync "$main" key ctrl+x
poll "$look_s" has_shown_window '^Exit\?$' || fail "the Exit question did not show"
xdotool windowfocus --sync "$(shown_window '^Exit\?$')" key y
answered=$(now_ms)
until ! kill -0 "$pid" 2>/dev/null; do
  (($(now_ms) - answered < end_bound_ms)) || fail "the game was still running ${end_bound_ms} ms after Exit"
  sleep "$look_s"
done
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the game ended with status $status"
echo "PASS: the game ended within ${end_bound_ms} ms of Exit while its table's read stalled"
