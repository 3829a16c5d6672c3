#!/bin/bash
# Plays into an installed game on the current X display (run it under
# with_xvfb.sh), from a folder of its own and with no sound server: sees the
# main window, sets up a game with F2 and Continue, throws with Space, and
# checks that the window's class is the menu entry's name, that the dice
# pictures came from the program's own folder, found through the link's real
# path, and that the missing sound server was told once, in one line. Usage: play_installed.sh <program or a link to it> <its real folder>
set -euo pipefail

readonly program=$1 folder=$2
readonly no_sound='Quintroll plays no sound while no sound server answers: '
# Continue's centre on the setup window, in pixels: the installed game is
# set up by the mouse.
readonly continue_x=180 continue_y=180

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/game_process.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/installed_tree.sh"

work=$(mktemp -d)
tracer=
finish() {
  end_game
  if [[ -n $tracer ]]; then
    kill "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

opened() { grep -qE "\"$folder/gfx/$1\", .*= [0-9]+\$" "$work/opens.log"; }
told() { grep -qF "$no_sound" "$work/stderr.log"; }
setup_closed() { ! has_shown_window '^QR Player Setup$'; }

game_started() { pid=$(pgrep -P "$tracer") && [[ -n $pid ]]; }

# Traced from its start: the game reads its pictures while the splash is up.
mkdir -m 700 "$work/runtime" "$work/elsewhere"
cd "$work/elsewhere"
PULSE_SERVER=unix:$work/no-sound-server XDG_RUNTIME_DIR=$work/runtime \
  strace -f -e trace=openat -o "$work/opens.log" "$program" 2>"$work/stderr.log" &
tracer=$!
wait_for "the game under the tracer" game_started
wait_for "the main window" has_shown_window "$main_title"
main=$(shown_window "$main_title")
# The window class is the menu entry's name, so the desktop matches the two.
window_class=$(xprop -id "$main" WM_CLASS)
[[ $window_class == "WM_CLASS(STRING) = \"$app_id\", \"Quintroll\"" ]] ||
  fail "the window's class is not the menu entry's $app_id: $window_class"

xdotool windowfocus --sync "$main" key F2
wait_for "the setup window" has_shown_window '^QR Player Setup$'
xdotool mousemove --window "$(shown_window '^QR Player Setup$')" "$continue_x" "$continue_y" click 1
wait_for "the setup window to close" setup_closed

xdotool windowfocus --sync "$main" key space
wait_for "a die picture from $folder/gfx" opened '[1-6]\.gif'
wait_for "the thrown dice from $folder/gfx" opened 'spinner\.gif'
wait_for "the line about the missing sound server" told

sounds=$(grep -ciE 'sound|audio|pulse|multimedia' "$work/stderr.log" || true)
((sounds == 1)) || fail "the missing sound server was told in $sounds lines:$(printf '\n'; cat "$work/stderr.log")"
echo "PASS: $program from another folder drew its dice from $folder/gfx and told once that it plays no sound"
