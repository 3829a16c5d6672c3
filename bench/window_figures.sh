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

# The median of the numbers on the lines of the input, blank lines left out.
median() { sort -n | awk 'NF { v[++n] = $1 } END { print v[int((n + 1) / 2)] }'; }

# Milliseconds from exec to the first window mapped and to the main window
# mapped, as the X server reports them, over one run: "splash main".
# Usage: mapped_ms <program> [args...]
mapped_ms() {
  local path=$1 title times
  shift
  [[ $watcher -nt bench/map_watch.c && $watcher -nt bench/x_watch.h ]] || cc -O2 -Wall -Wextra -Wpedantic -o "$watcher" bench/map_watch.c -lxcb
  title=$(title_of "$path")
  title=${title#^}
  title=${title%$}
  times=$("$watcher" -t "${title//\\/}" "$path" "$@" 2>/dev/null) || fail "$path did not show its windows"
  echo "${times%%$'\n'*} ${times##*$'\n'}"
}

# Starts the program and leaves it at rest with its main window shown.
start_at_rest() { start_game_at_rest "$(title_of "$1")" "$1"; }

# Resident memory of $pid in kB, and its proportional share, each shared page
# counted over the processes that map it.
resident_kb() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status"; }
proportional_kb() { awk '$1 == "Pss:" { print $2 }' "/proc/$pid/smaps_rollup"; }

# The peak resident memory of $pid in kB: the kernel's high-water mark, or the
# highest of the samples of resident_kb given, if higher. The kernel raises
# its mark only at some moments, not at every page touched, so a sample taken
# in between can lie above it.
# Usage: peak_resident_kb [earlier samples...]
peak_resident_kb() {
  { awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status"; printf '%s\n' "$@"; } | sort -n | tail -n 1
}

# The sound libraries $pid maps, "none" for none: a bare window without
# multimedia must map none of them.
multimedia_libraries() {
  local list=''
  grep -q '/libQt6Multimedia\.so' "/proc/$pid/maps" && list+="${list:+, }Qt Multimedia"
  grep -q '/libpulse[^/]*\.so' "/proc/$pid/maps" && list+="${list:+, }PulseAudio"
  grep -q '/libgst[^/]*\.so' "/proc/$pid/maps" && list+="${list:+, }GStreamer"
  echo "${list:-none}"
}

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

# CPU ms a turn between two of play_games' samples. Usage: per_turn <from> <to>
per_turn() { echo $(((sample_cpu[$2] - sample_cpu[$1]) * turn_ms / (sample_ms[$2] - sample_ms[$1]))); }

# Plays computer-against-computer games one after another from rest, each
# begun and its end message answered as a player would, sampling the game's
# CPU time and resident memory every second. For each game prints "<game>
# <resident kB once its end message shows> <CPU ms a turn over the game>
# <over its first edge_turns turns> <over its last edge_turns turns>
# <highest resident kB sampled>". Each CPU figure is reckoned over the time
# its samples span, so the time the samples themselves take is no turn's.
# Usage: play_games <games>
play_games() {
  local count=$1 number early late after sample_ms=() sample_cpu=() sample_kb=()
  local -r edge_ms=$((edge_turns * turn_ms)) most_samples=$((2 * turns_per_game * turn_ms / 1000))
  for ((number = 1; number <= count; number++)); do
    start_computer_game
    sample_ms=("$(now_ms)") sample_cpu=("$(cpu_ms)") sample_kb=("$(resident_kb)")
    until has_shown_window "$end_title"; do
      ((${#sample_ms[@]} < most_samples)) || fail "game $number did not end"
      sleep 1
      sample_ms+=("$(now_ms)") sample_cpu+=("$(cpu_ms)") sample_kb+=("$(resident_kb)")
    done
    after=$(resident_kb)
    ((sample_ms[-1] - sample_ms[0] > 2 * edge_ms)) || fail "game $number ended after $((sample_ms[-1] - sample_ms[0])) ms"
    for ((early = 1; sample_ms[early] - sample_ms[0] < edge_ms; early++)); do :; done
    for ((late = ${#sample_ms[@]} - 2; sample_ms[-1] - sample_ms[late] < edge_ms; late--)); do :; done
    echo "$number $after $(per_turn 0 -1) $(per_turn 0 "$early") $(per_turn "$late" -1)" \
      "$(printf '%s\n' "${sample_kb[@]}" "$after" | sort -n | tail -n 1)"
    xdotool windowfocus --sync "$(shown_window "$end_title")" key Return
    poll "$look_s" has_no_shown_window "$end_title" || fail "the end message of game $number stayed"
  done
}
