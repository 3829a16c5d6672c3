# shellcheck shell=bash
# What Orca spoke, and steps of keys pressed with what each must make it
# speak, for the Orca tests (sourced; run under with_orca.sh, which sets
# $ORCA_LOG).

readonly speech_bound_s=30 # for Orca to speak what a step makes; a computer turn takes about 10 s

fail() {
  echo "FAIL: $*" >&2
  game_ended_saying
  echo "Orca spoke:" >&2
  spoken_since 0 >&2
  exit 1
}

# What Orca spoke after the log's first <line> lines, one utterance a line.
spoken_since() {
  tail -n "+$(($1 + 1))" "$ORCA_LOG" | sed -En "s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?\[?\{.*\}\]?$/\1/p"
}

log_lines() { wc -l <"$ORCA_LOG"; }

mark=0
# Waits until Orca has spoken a line matching the pattern since the last
# step began, and prints it.
wait_spoken() {
  local what=$1 pattern=$2 tenths
  for ((tenths = 0; tenths < speech_bound_s * 10; ++tenths)); do
    if spoken_since "$mark" | grep -E -m 1 -- "$pattern"; then
      return 0
    fi
    sleep 0.1
  done
  fail "Orca did not speak $what (/$pattern/) within $speech_bound_s s"
}

# One step: the key pressed on the focused window, then what it must make
# Orca speak.
step() {
  local title=$1 key=$2
  shift 2
  echo "== $title ($key)"
  mark=$(log_lines)
  xdotool key "$key"
  while (($# >= 2)); do
    wait_spoken "$1" "$2"
    shift 2
  done
  sleep 0.3
  spoken_since "$mark" | sed 's/^/   /'
}
