# shellcheck shell=bash
# Runs the game in the background and watches its windows, for the scripts
# that drive the real program (tests/test_window.sh, the bench scripts). The
# game started last is $pid; it is ended by PID on exit.

# shellcheck disable=SC2034 # the titles are for the scripts that source this
readonly main_title='^Quintroll - v1\.0 - Orvandel Software$'
readonly setup_title='^QR Player Setup$'
readonly bound_ms=10000 # for a window to show or to close
readonly look_s=0.02    # between looks while waiting

pid=
game_messages= # the file the game's messages go to, from start_game_at_rest

end_game() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
  fi
  [[ -z $game_messages ]] || rm -f "$game_messages"
}
trap end_game EXIT

start_game() {
  "$@" &
  pid=$!
}

now_ms() { date +%s%3N; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the command until it succeeds, pausing pause_s between tries (with 0,
# as fast as the command answers); fails once bound_ms have passed.
poll() {
  local pause_s=$1 start
  shift
  start=$(now_ms)
  until "$@"; do
    (($(now_ms) - start < bound_ms)) || return 1
    [[ $pause_s == 0 ]] || sleep "$pause_s"
  done
}

# Polls until the command succeeds; fails the test after the bound.
wait_for() {
  local what=$1
  shift
  poll "$look_s" "$@" || fail "timed out waiting for $what"
}

# The game's shown windows, one ID a line.
shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
# The game's first shown window whose title matches the pattern.
shown_window() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1; }
has_shown_window() { [[ -n $(shown_window "$1") ]]; }
has_no_shown_window() { ! has_shown_window "$1"; }

# Starts the program and leaves it at rest: the window of the title (a
# pattern) shown and its first paint settled. Its messages are kept aside and
# shown if the window never comes, or by game_ended_saying if it dies later.
# Usage: start_game_at_rest <title> <command> [args...]
start_game_at_rest() {
  local title=$1
  shift
  [[ -z $game_messages ]] || rm -f "$game_messages"
  game_messages=$(mktemp)
  start_game "$@" 2>"$game_messages"
  if ! poll "$look_s" has_shown_window "$title"; then
    echo "the window $title did not show within $((bound_ms / 1000)) s; the program said:" >&2
    cat "$game_messages" >&2
    exit 1
  fi
  sleep 0.5
}

# When a step finds nothing, whether the game it waited on had died: if so,
# what it said, a sanitizer's report included.
game_ended_saying() {
  [[ -n $pid ]] && ! kill -0 "$pid" 2>/dev/null || return 0
  echo "The game had ended; it said:" >&2
  cat "$game_messages" >&2
}
