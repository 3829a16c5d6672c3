#!/bin/bash
# Starts the game on the current X display (run it under with_xvfb.sh) with
# every read of the Expert's table stalled, and plays on as a person would:
# File > Expert Computer, New Game's Continue with the Expert in seat 2, a
# throw and Help > Hint. After each, About must open within a second: the
# window never waits for the table. Then it closes the game through the Exit
# question and checks that the process has ended within a second of the
# answer: the program's end must never wait for the table either.
# Usage: test_stalled_table.sh <path of the quintroll program> <path of the stalling library>
set -euo pipefail

readonly program=$1 stall_library=$2
readonly end_bound_ms=1000
readonly about_bound_ms=1000
readonly about_title='^About Quintroll$'
readonly roll_s=2 # a throw's roll has landed (1250 ms)

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

mark=$(mktemp -u)
trap 'end_game; rm -f "$mark"' EXIT
stalled() { [[ -e $mark ]]; }

# Ctrl+A on the main window opens About within the bound; Return closes it.
answers_after() {
  local what=$1 asked
  asked=$(now_ms)
  xdotool windowfocus --sync "$main" key ctrl+a
  until has_shown_window "$about_title"; do
    (($(now_ms) - asked < about_bound_ms)) || fail "About did not open within ${about_bound_ms} ms after $what"
    sleep "$look_s"
  done
  xdotool windowfocus --sync "$(shown_window "$about_title")" key Return
  poll "$look_s" has_no_shown_window "$about_title" || fail "About did not close after $what"
  echo "About opened within ${about_bound_ms} ms after $what"
}

# A preloaded library is no sanitizer's runtime; let a sanitized game start anyway.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
STALLED_TABLE_MARK=$mark LD_PRELOAD=$stall_library start_game "$program"
poll "$look_s" stalled || fail "the table's read never started"
poll "$look_s" has_shown_window "$main_title" || fail "the main window did not show"
main=$(shown_window "$main_title")

# The File menu's last command is Score Sheet; the one above it is Expert Computer.
xdotool windowfocus --sync "$main" key alt+f Up Up Return
answers_after "File > Expert Computer"

xdotool windowfocus --sync "$main" key F2
poll "$look_s" has_shown_window "$setup_title" || fail "New Game did not show the setup window"
xdotool windowfocus --sync "$(shown_window "$setup_title")" key Return
poll "$look_s" has_no_shown_window "$setup_title" || fail "Continue left the setup window open"
answers_after "Continue"

xdotool windowfocus --sync "$main" key space
sleep "$roll_s"
xdotool windowfocus --sync "$main" key ctrl+h
answers_after "Help > Hint"
! has_shown_window '^Hint$' || fail "Hint answered with a box, not on its line"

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
echo "PASS: with its table's read stalled, the window answered after Expert Computer, Continue and Hint, and the game ended within ${end_bound_ms} ms of Exit"
