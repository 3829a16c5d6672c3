#!/bin/bash
# The game's dialogs under a real window manager (run it under with_xvfb.sh
# and with_openbox.sh), by keys alone: the setup window opens
# active, asks for no maximize, stays in front of the main window after a
# click on it, continues on Enter and cancels on Escape; About closes on
# Escape. Usage: test_window_manager.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1
readonly about_title='^About Quintroll$'
# The bits of the Motif window manager hints.
readonly motif_functions=0x1 motif_decorations=0x2 motif_maximize=0x10 motif_maximize_box=0x40

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'; }
is_active() { (($(active_window) == $1)); }
# The managed windows, bottom to top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# Whether the first window lies above the second.
is_above() {
  local id order=()
  for id in $(stacking); do order+=($((id))); done
  local i upper=-1 lower=-1
  for i in "${!order[@]}"; do
    ((order[i] == $1)) && upper=$i
    ((order[i] == $2)) && lower=$i
  done
  ((upper > lower && lower >= 0))
}

# Presses a key on the main window and waits for the window of that title to
# show and become active; prints its ID.
open_by_key() {
  local key=$1 title=$2 window
  xdotool windowactivate --sync "$main" key "$key"
  wait_for "the window $title" has_shown_window "$title"
  window=$(shown_window "$title")
  wait_for "the window $title to be active" is_active "$window"
  echo "$window"
}

start_game "$program" 2>/dev/null
wait_for "the main window" has_shown_window "$main_title"
main=$(shown_window "$main_title")

setup=$(open_by_key F2 "$setup_title")
# It asks for no maximize function and no maximize box in its Motif hints,
# which openbox leaves aside for a window that sizes, but other desktops'
# window managers follow.
IFS=", " read -r _ _ flags functions decorations _ <<<"$(xprop -id "$setup" _MOTIF_WM_HINTS)"
((flags & motif_functions && flags & motif_decorations)) || fail "the setup window's Motif hints name no functions"
((!(functions & motif_maximize) && !(decorations & motif_maximize_box))) ||
  fail "the setup window offers to be maximised: functions $functions, decorations $decorations"
xdotool mousemove --window "$main" 300 200 click 1
sleep 0.3
is_above "$setup" "$main" || fail "a click on the main window put it over the setup window: $(stacking)"
xdotool windowactivate --sync "$setup" key Escape
wait_for "Escape to cancel" has_no_shown_window "$setup_title"

# The focus is on Player 1's name, ready to be typed over.
open_by_key F2 "$setup_title" >/dev/null
xdotool key --delay 20 A n n Return
wait_for "Enter to continue" has_no_shown_window "$setup_title"

open_by_key ctrl+a "$about_title" >/dev/null
xdotool key Escape
wait_for "Escape to close About" has_no_shown_window "$about_title"
echo "PASS: under openbox the setup window is active, asks for no maximize, stays in front after a click on the main window, and answers Enter and Escape; About answers Escape"
