#!/bin/bash
# The Score Sheet opens beside the game (run it under with_xvfb.sh, on the
# 1280x1024 screen, with with_openbox.sh or with no window manager): with the
# main window at the screen's left edge and at its right edge it opens on the
# other side, clear of the card and the dice tray; with the main window
# centred, where no side has room, it opens in a corner and covers less than
# half of the game.
# Usage: test_sheet_beside.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1
readonly sheet_title='^Score Sheet$'

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/support/game_process.sh"

# A window's frame on the screen as "left top width height".
frame() {
  local info left right top bottom
  info=$(xwininfo -id "$1")
  client() { sed -n "s/^ *$1: *//p" <<<"$info"; }
  read -r left right top bottom <<<"$(extents "$1")"
  echo "$(($(client 'Absolute upper-left X') - left)) $(($(client 'Absolute upper-left Y') - top))" \
    "$(($(client Width) + left + right)) $(($(client Height) + top + bottom))"
}
screen_width() { xdotool getdisplaygeometry | cut -d' ' -f1; }

# How many pixels of the second frame the first covers.
overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  local w=$((($(min $((ax + aw)) $((bx + bw)))) - $(max "$ax" "$bx")))
  local h=$((($(min $((ay + ah)) $((by + bh)))) - $(max "$ay" "$by")))
  ((w > 0 && h > 0)) && echo $((w * h)) || echo 0
}
min() { (($1 < $2)) && echo "$1" || echo "$2"; }
max() { (($1 > $2)) && echo "$1" || echo "$2"; }

# Moves the main window near the left edge x and opens the sheet.
open_sheet_with_game_at() {
  local x=$1 before
  if [[ $x != centre ]]; then
    before=$(frame "$main")
    xdotool windowmove "$main" "$x" 100
    wait_for "the main window to move" moved_from "$before"
  fi
  keys_to "$main" F3
  wait_for "the Score Sheet" has_shown_window "$sheet_title"
  sheet=$(shown_window "$sheet_title")
  wait_for "the Score Sheet's frame" has_frame "$sheet"
}
moved_from() { [[ $(frame "$main") != "$1" ]]; }
# A window manager frames a window some time after it shows; with none
# there is no frame.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
has_frame() { ! managed || xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
# Keys to a window: one a window manager activates, or one given the focus.
keys_to() {
  local window=$1
  shift
  if managed; then
    xdotool windowactivate --sync "$window" key "$@"
  else
    xdotool windowfocus --sync "$window" key "$@"
  fi
}
extents() {
  if managed; then
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
  else
    echo 0 0 0 0
  fi
}
close_sheet() {
  keys_to "$sheet" Escape
  wait_for "the Score Sheet to close" has_no_shown_window "$sheet_title"
}

start_game "$program" 2>/dev/null
wait_for "the main window" has_shown_window "$main_title"
main=$(shown_window "$main_title")
wait_for "the main window's frame" has_frame "$main"
width=$(screen_width)

open_sheet_with_game_at centre
game=$(frame "$main")
shown=$(frame "$sheet")
read -r _ _ gw gh <<<"$game"
read -r sx _ sw _ <<<"$shown"
read -r _ sy _ _ <<<"$shown"
((sy >= 0)) || fail "the sheet's title bar is off the screen: $shown"
((sx == 0 || sx + sw == width)) || fail "with the game centred the sheet is not in a corner: $shown"
(($(overlap "$shown" "$game") * 2 < gw * gh)) || fail "the sheet $shown covers half or more of the game $game"
close_sheet

main_width=$(frame "$main" | cut -d' ' -f3)
for x in 0 $((width - main_width)); do
  open_sheet_with_game_at "$x"
  game=$(frame "$main")
  shown=$(frame "$sheet")
  (($(overlap "$shown" "$game") == 0)) || fail "with the game at $game the sheet $shown covers it"
  read -r sx _ sw _ <<<"$shown"
  ((sx >= 0 && sx + sw <= width)) || fail "the sheet $shown runs off the screen"
  close_sheet
done
echo "PASS: the Score Sheet opens beside the game at either edge, and in a corner over less than half of it when centred"
