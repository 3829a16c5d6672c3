#!/bin/bash
# Starts the game on the current X display (run it under with_xvfb.sh), sees
# the splash and then the main window, opens About with Ctrl+A and closes it
# with Enter, opens the setup window twice, each time on top and focused, and
# closes the game through the Exit question: No first, which
# must leave it running, then Yes, which the main window only asks once About
# has given it back its input.
# Usage: test_window.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1
readonly splash_size='316x216'

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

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

# Presses the key on the main window, waits for the window of that title to
# show, presses the answer on it, and waits for it to close.
answer_box() {
  local key=$1 title=$2 answer=$3 main box
  main=$(shown_window "$main_title")
  xdotool windowfocus --sync "$main" key "$key"
  wait_for "the window $title" has_shown_window "$title"
  box=$(shown_window "$title")
  xdotool windowfocus --sync "$box" key "$answer"
  wait_for "the window $title to close" has_no_shown_window "$title"
}

answer_exit() { answer_box ctrl+x '^Exit\?$' "$1"; }

readonly cancel_at=(76 180) # the setup window's Cancel button, in its client area

# Of the two windows, the one stacked higher (xwininfo lists the top first).
upper_of() {
  local id
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
    id=$((id))
    if ((id == $1 || id == $2)); then
      echo "$id"
      return
    fi
  done
}

# Opens the setup window from the main window and checks that it lies on
# top and has the keyboard focus, then cancels it.
open_setup_on_top() {
  local main setup
  main=$(shown_window "$main_title")
  xdotool windowfocus --sync "$main" key F2
  wait_for "the setup window" has_shown_window "$setup_title"
  setup=$(shown_window "$setup_title")
  [[ $(upper_of "$setup" "$main") == "$setup" ]] || fail "the setup window opened behind the main window"
  [[ $(xdotool getwindowfocus) == "$setup" ]] || fail "the setup window opened without the focus"
  xdotool mousemove --window "$setup" "${cancel_at[@]}" click 1
  wait_for "the setup window to close" has_no_shown_window "$setup_title"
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

answer_box ctrl+a '^About Quintroll$' Return

# A window shown again must come up in front again, with no window manager.
open_setup_on_top
open_setup_on_top

answer_exit y
wait_for "the game to end" has_ended
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the game ended with status $status"
echo "PASS: splash, main window, About and Enter, Exit answered No then Yes"
