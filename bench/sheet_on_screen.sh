#!/bin/bash
# The Score Sheet on screen: milliseconds from F3 pressed in the main window
# until the sheet's window is mapped and until the X server shows its first
# frame, on a private X server. Three openings: the first in a program at
# rest, whose sheet is built at that opening; the next, after Escape closed
# it; and the first in a computer game once its first row is scored, with a
# row to review, the sheet built at that opening too. Medians over the
# runs, each its own program. Another build's game is measured with
# QUINTROLL_BENCH_GAME=<its quintroll>.
# Usage: bench/sheet_on_screen.sh [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly runs=${1:-5}
readonly frame_watcher=build/bench/frame_watch
readonly sheet_title='Score Sheet'
readonly f3=ffc0
# The first turn's row is scored 2.5 + 6.5 s into a computer game.
readonly first_row_s=10
[[ $runs =~ ^[1-9][0-9]*$ ]] || fail "usage: $0 [runs]"
need_built "$game"
[[ $frame_watcher -nt bench/frame_watch.c && $frame_watcher -nt bench/x_watch.h ]] ||
  cc -O2 -Wall -Wextra -Wpedantic -o "$frame_watcher" bench/frame_watch.c -lxcb -lxcb-damage -lxcb-xtest

# "<mapped ms> <first frame ms>" of the sheet opened with F3 from the main window.
open_sheet() {
  xdotool windowfocus --sync "$(shown_window "$main_title")"
  "$frame_watcher" "$f3" "$sheet_title" || fail "F3 showed no Score Sheet"
}

close_sheet() {
  xdotool windowfocus --sync "$(shown_window "^$sheet_title\$")" key Escape
  poll "$look_s" has_no_shown_window "^$sheet_title\$" || fail "Escape left the Score Sheet open"
}

cold='' again='' played=''
for ((run = 0; run < runs; run++)); do
  start_at_rest "$game"
  cold+=$(open_sheet)$'\n'
  close_sheet
  again+=$(open_sheet)$'\n'
  close_sheet
  end_game
  start_at_rest "$game"
  start_computer_game
  sleep "$first_row_s"
  played+=$(open_sheet)$'\n'
  end_game
done
report() {
  local mapped frame
  mapped=$(cut -d' ' -f1 <<<"$2")
  frame=$(cut -d' ' -f2 <<<"$2")
  echo "$1: mapped after $(median <<<"$mapped") ms, first frame shown after $(median <<<"$frame") ms" \
    "(medians of $runs; the highest $(sort -n <<<"$frame" | tail -n 1) ms)"
}
report "first opening at rest, the sheet built at it" "$cold"
report "opening again" "$again"
report "first opening after the first row, the sheet built at it" "$played"
