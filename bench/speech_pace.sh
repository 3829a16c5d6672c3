#!/bin/bash
# Whether a screen reader keeps pace with the game: a computer-against-
# computer game in the real program with Orca at its default settings,
# speaking through speech-dispatcher and espeak-ng into a private null sink.
# From the speech server's log, for each computer turn: how long its speech
# lasts against the turn's 9 s (from the first utterance Orca queued in the
# turn to the end of the last one it queued before the next turn began), and
# how late its "X's turn" is heard (from the game's announcement on the
# accessibility bus to that utterance's first sound); the medians follow.
# Usage: bench/speech_pace.sh [turns]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh

readonly turns=${1:-6}
readonly drain_s=300 # for the speech left queued to be heard out
readonly quiet_s=3   # of a speech server's log unchanged, once it is silent

if ! command -v speech-dispatcher >/dev/null || ! command -v orca >/dev/null; then
  fail "needs speech-dispatcher, espeak-ng and Orca (scripts/setup.sh installs them)"
fi

case ${QUINTROLL_BENCH_STAGE:-} in
  "")
    QUINTROLL_BENCH_STAGE=servers exec tests/support/with_pulseaudio.sh tests/support/with_xvfb.sh \
      tests/support/with_atspi.sh "$0" "$@"
    ;;
  servers)
    need_built "$game"
    work=$(mktemp -d)
    speech_pid=
    end_speech() {
      [[ -z $speech_pid ]] || { kill "$speech_pid" 2>/dev/null; wait "$speech_pid" 2>/dev/null; } || true
      rm -rf "$work"
    }
    trap end_speech EXIT
    # The speech server at its most telling log level, on the private
    # runtime folder where Orca looks for it.
    speech-dispatcher -s -t 0 -l 5 -L "$work/" >"$work/speechd.out" 2>&1 &
    speech_pid=$!
    export QUINTROLL_BENCH_WORK=$work
    QUINTROLL_BENCH_STAGE=reader QUINTROLL_ORCA_SPEECH=speech-dispatcher tests/support/with_orca.sh "$0" "$@"
    /usr/bin/python3 bench/speech_figures.py "$work/speech-dispatcher.log" "$work/announcements" "$turns"
    ;;
  reader)
    work=$QUINTROLL_BENCH_WORK
    # Debian's python3-pyatspi is for the system's Python, whatever python3
    # is first on the path.
    /usr/bin/python3 bench/announcements.py "$work/announcements" &
    listener_pid=$!
    trap 'kill "$listener_pid" 2>/dev/null || true; end_game' EXIT
    start_at_rest "$game"
    start_computer_game
    # The turns measured, and the start of the next one; then the game ends
    # and the speech it left queued is heard out.
    bound_s=$((turns * turn_ms / 1000 + 20))
    for ((tenths = 0; tenths < bound_s * 10; ++tenths)); do
      (($(grep -c "'s turn$" "$work/announcements" || true) > turns)) && break
      sleep 0.1
    done
    end_game
    for ((tenths = 0; tenths < drain_s * 10; ++tenths)); do
      (($(date +%s) - $(stat -c %Y "$work/speech-dispatcher.log") >= quiet_s)) && break
      sleep 0.1
    done
    ;;
esac
