# shellcheck shell=bash
# The figures of a program with windows, for the bench scripts that run the
# game or the bare Qt window: run from the top of the tree, on private X and
# sound servers (run_on_private_servers). The program started last is $pid.

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/game_process.sh"

# shellcheck disable=SC2034 # for the scripts that source this
readonly game=${QUINTROLL_BENCH_GAME:-build/bin/quintroll} # another build's game, to compare
readonly bare_window=build/bench/bench_bare_window
readonly bare_sound_window=build/bench/bench_bare_sound_window
readonly bare_turns=build/bench/bench_bare_turns
readonly end_title='^End of Game!$'
readonly turns_per_game=26
readonly edge_turns=5 # the turns early and late in a game whose CPU is set side by side
readonly bare_title='^Bare Qt window$'
readonly watcher=build/bench/map_watch
clock_ticks=$(getconf CLK_TCK)
readonly clock_ticks
readonly idle_s=5
readonly turn_ms=9000 # a computer's turn, the announcement to the next one
# Points in the setup window's client area: its layout's twips over 15.
readonly seat1_computer_at=(150 56)
readonly continue_at=(180 180)

fail() {
  echo "$0: $*" >&2
  exit 1
}

# Runs the calling script again on a private X server with a private sound
# server beside it, so the game plays its sounds as on a desktop; unless it is
# on them already.
run_on_private_servers() {
  if [[ ${QUINTROLL_BENCH_SERVERS:-} != 1 ]]; then
    QUINTROLL_BENCH_SERVERS=1 exec tests/support/with_pulseaudio.sh tests/support/with_xvfb.sh "$0" "$@"
  fi
}

# The pattern of the program's main window's title.
title_of() {
  case $1 in
    "$bare_window" | "$bare_sound_window" | "$bare_turns") echo "$bare_title" ;;
    *) echo "$main_title" ;;
  esac
}

need_built() {
  local file
  for file; do
    [[ -x $file ]] || fail "build the project first (./test or cmake --build --preset default): no $file"
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Milliseconds from exec to the first window mapped and to the main window
# mapped, as the X server reports them: the medians of the runs, "splash main".
# Usage: mapped_ms <runs> <program> [args...]
mapped_ms() {
  local runs=$1 path=$2 title run times splash=() main=()
  shift 2
  [[ $watcher -nt bench/map_watch.c ]] || cc -O2 -Wall -Wextra -Wpedantic -o "$watcher" bench/map_watch.c -lxcb
  title=$(title_of "$path")
  title=${title#^}
  title=${title%$}
  for ((run = 0; run < runs; run++)); do
    times=$("$watcher" -t "${title//\\/}" "$path" "$@" 2>/dev/null) || fail "$path did not show its windows"
    splash+=("${times%%$'\n'*}")
    main+=("${times##*$'\n'}")
  done
  echo "$(printf '%s\n' "${splash[@]}" | median) $(printf '%s\n' "${main[@]}" | median)"
}

# Starts the program and leaves it at rest with its main window shown.
start_at_rest() { start_game_at_rest "$(title_of "$1")" "$1"; }

# Resident memory of $pid in kB: now, or at its peak; and its proportional
# share, each shared page counted over the processes that map it.
resident_kb() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status"; }
proportional_kb() { awk '$1 == "Pss:" { print $2 }' "/proc/$pid/smaps_rollup"; }
peak_resident_kb() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status"; }

# User and system CPU time of $pid so far, in ms.
cpu_ms() { awk -v tick="$clock_ticks" '{ print ($14 + $15) * 1000 / tick }' "/proc/$pid/stat"; }

# CPU ms $pid uses in the next idle_s seconds, left alone.
idle_cpu_ms() {
  local before
  before=$(cpu_ms)
  sleep "$idle_s"
  echo $(($(cpu_ms) - before))
}

# From the game at rest, seats the computer in both chairs as a player would:
# F2, "Computer" for seat 1 (seat 2 has it already), Continue.
start_computer_game() {
  local main setup
  main=$(shown_window "$main_title")
  xdotool windowfocus --sync "$main" key F2
  poll "$look_s" has_shown_window "$setup_title" || fail "F2 opened no setup window"
  setup=$(shown_window "$setup_title")
  xdotool mousemove --window "$setup" "${seat1_computer_at[@]}" click 1
  xdotool mousemove --window "$setup" "${continue_at[@]}" click 1
  poll "$look_s" has_no_shown_window "$setup_title" || fail "Continue left the setup window open"
}

# CPU ms the program uses a turn over the next turns, as it plays them.
# Usage: cpu_ms_over_turns <turns>
cpu_ms_over_turns() {
  local count=$1 before
  before=$(cpu_ms)
  sleep $((count * turn_ms / 1000))
  echo $((($(cpu_ms) - before) / count))
}

# CPU ms the game uses a computer turn, over the first turns of a computer
# game started from rest. Usage: cpu_ms_per_turn <turns>
cpu_ms_per_turn() {
  start_computer_game
  cpu_ms_over_turns "$1"
}

# Plays computer-against-computer games one after another from rest, each
# begun and its end message answered as a player would. For each game prints
# "<game> <resident kB after it> <CPU ms a turn over it> <CPU ms a turn over
# its first edge_turns> <over its last edge_turns>". Usage: play_games <games>
play_games() {
  local count=$1 number start waited cpu=()
  for ((number = 1; number <= count; number++)); do
    start_computer_game
    cpu=("$(cpu_ms)")
    waited=0
    until has_shown_window "$end_title"; do
      ((++waited < 2 * turns_per_game * turn_ms / 1000)) || fail "game $number did not end"
      sleep 1
      cpu+=("$(cpu_ms)")
    done
    start=$((edge_turns * turn_ms / 1000))
    echo "$number $(resident_kb) $(((cpu[-1] - cpu[0]) / turns_per_game))" \
      "$(((cpu[start] - cpu[0]) / edge_turns)) $(((cpu[-1] - cpu[-1 - start]) / edge_turns))"
    xdotool windowfocus --sync "$(shown_window "$end_title")" key Return
    poll "$look_s" has_no_shown_window "$end_title" || fail "the end message of game $number stayed"
  done
}
