#!/bin/bash
# Starts the game on the current X display (run it under with_xvfb.sh), sees
# the splash and then the main window, opens About with Ctrl+A and closes it
# with Enter, and closes the game through the Exit question: No first, which
# must leave it running, then Yes, which the main window only asks once About
# has given it back its input.
# Usage: test_window.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1
readonly splash_size='316x216'

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls until the command succeeds; fails the test after the bound.
wait_for() {
  local what=$1
  shift
  poll "$look_s" "$@" || fail "timed out waiting for $what"
}

is_running() { kill -0 "$pid" 2>/dev/null; }
has_ended() { ! is_running; }

size_of() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "${WIDTH}x${HEIGHT}"
}

splash_shown() {
  local window
  for window in $(shown_windows); do
    [[ $(size_of "$window") == "$splash_size" ]] && return 0
  done
  return 1
}

answer_exit() {
  local main box
  main=$(shown_window "$main_title")
  xdotool windowfocus --sync "$main" key ctrl+x
  wait_for "the Exit question" has_shown_window '^Exit\?$'
  box=$(shown_window '^Exit\?$')
  xdotool windowfocus --sync "$box" key "$1"
  wait_for "the Exit question to close" eval '! has_shown_window "^Exit\?$"'
}

open_and_close_about() {
  local main about
  main=$(shown_window "$main_title")
  xdotool windowfocus --sync "$main" key ctrl+a
  wait_for "the About window" has_shown_window '^About Quintroll$'
  about=$(shown_window '^About Quintroll$')
  xdotool windowfocus --sync "$about" key Return
  wait_for "the About window to close" eval '! has_shown_window "^About Quintroll$"'
}

start_game "$program"

wait_for "the splash window" splash_shown
splash_at=$(now_ms)
wait_for "the main window" has_shown_window "$main_title"
shown_after=$(($(now_ms) - splash_at))
echo "main window shown ${shown_after} ms after the splash"
((shown_after >= 1000)) || fail "the main window came ${shown_after} ms after the splash, not about 1500"
splash_shown && fail "the splash is still shown beside the main window"

answer_exit n
is_running || fail "the game ended although Exit was answered No"

open_and_close_about

answer_exit y
wait_for "the game to end" has_ended
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the game ended with status $status"
echo "PASS: splash, main window, About and Enter, Exit answered No then Yes"
