#!/bin/bash
# Makes the README's picture of a game in progress from the real program: on
# a private X server under openbox, a person against the computer at the
# quick pace, caught in the sixth round after the person's second throw, with
# the card's offers showing. Needs a built tree and the test tools (./test
# installs and builds both).
# Usage: scripts/screenshot.sh [picture.png]   (docs/screenshot.png by default)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly program=build/bin/quintroll
readonly rounds=5     # played before the picture
readonly landing_s=2  # a throw rolls for 1.25 s
readonly computer_s=8 # from a person's row to their next turn, the computer's quick turn between

if [[ ${1:-} != --on-display ]]; then
  [[ -x $program ]] || { echo "$0: no $program: build the game first (./run or ./test)" >&2; exit 1; }
  command -v scrot >/dev/null || { echo "$0: scrot is missing: ./test installs it with the test tools" >&2; exit 1; }
  out=$(realpath -m "${1:-docs/screenshot.png}")
  mkdir -p "$(dirname "$out")"
  exec tests/support/with_xvfb.sh tests/support/with_openbox.sh "$0" --on-display "$out"
fi
readonly out=$2

# shellcheck source-path=SCRIPTDIR
source tests/support/game_process.sh

start_game "$program" 2>/dev/null
wait_for "the main window" has_shown_window "$main_title"
main=$(shown_window "$main_title")
# Options > Quick Pace, then a new game of Alex against the computer: the
# setup's focus starts on Player 1's name, selected.
xdotool windowactivate --sync "$main" key alt+o Down Return
xdotool windowactivate --sync "$main" key F2
wait_for "the setup window" has_shown_window "$setup_title"
xdotool windowactivate --sync "$(shown_window "$setup_title")" type Alex
xdotool key Return
sleep 4 # the announcement, then the dice are handed over

# Alex holds the first two dice and scores the row that offers the most.
keys() { xdotool windowactivate --sync "$main" key "$@"; }
two_throws() {
  keys space
  sleep "$landing_s"
  keys 1 2 space
  sleep "$landing_s"
}
for ((round = 1; round <= rounds; round++)); do
  two_throws
  keys Return
  sleep "$computer_s"
done
two_throws

# The main window with its frame, as a desktop shows it.
client() { xwininfo -id "$main" | sed -n "s/^ *$1: *//p"; }
IFS=", " read -r left right top bottom <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //')"
x=$(($(client 'Absolute upper-left X') - left))
y=$(($(client 'Absolute upper-left Y') - top))
scrot --overwrite --autoselect "$x,$y,$(($(client Width) + left + right)),$(($(client Height) + top + bottom))" "$out"
echo "$out"
