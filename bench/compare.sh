#!/bin/bash
# Every figure of the game side by side with the bare Qt programs built the
# same way, in one run on private X and sound servers: the bare window
# without multimedia, the bare window playing one WAV, and the bare program
# that shows and plays a computer turn's pictures and sounds on its schedule.
# Startup, memory at rest and the bare turns' CPU are medians of rounds in
# which each program takes its turn, so a change in the machine's load falls
# on all of them alike; the game's CPU a turn is the median over its
# computer-against-computer games, played one after another in one process
# for its memory after each. Then the runner's games and the monkey's events
# per second on one core, medians of the rounds too. Prints the run's
# settings and the machine's load, then a Markdown table. Another build's
# game is measured with QUINTROLL_BENCH_GAME=<its quintroll>.
# Usage: bench/compare.sh [computer games, 3 unless given] [rounds, 3 unless given]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly games=${1:-3}
readonly rounds=${2:-3}
readonly runner_games=20000
readonly monkey_events=10000000
readonly wav=build/bin/sfx/QRRD.wav
readonly turns_folder=build/bin
# The bare turns are read over their first edge_turns turns and the next.
readonly bare_turns_played=$((2 * edge_turns))
# A program at rest may still be playing the sound it came to rest with (the
# bare window's WAV, 1.2 s; the end of a game's, 2.7 s): its CPU at rest is
# read once that has played out.
readonly sound_out_s=3
[[ $games =~ ^[1-9][0-9]*$ && $rounds =~ ^[1-9][0-9]*$ ]] || fail "usage: $0 [computer games] [rounds]"
need_built "$game" "$bare_window" "$bare_sound_window" "$bare_turns" build/bin/quintroll-autoplay build/bin/quintroll-monkey

load_average() { cut -d' ' -f1-3 /proc/loadavg; }
started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(load_average)
readonly started load_before

# The programs that start and rest, by name: their command lines.
readonly resting=(game bare sound)
command_of() {
  case $1 in
    game) command=("$game") ;;
    bare) command=("$bare_window") ;;
    sound) command=("$bare_sound_window" "$wav") ;;
  esac
}

# Each figure's samples by program, separated by spaces; medians of them.
declare -A splash main resident proportional idle libraries
median_of() { tr ' ' '\n' <<<"$1" | median; }

# One run of the runner on one core, timed from outside as a whole process:
# "<games/s> <seconds> <peak resident kB>". Usage: runner_run [runner options]
runner_run() {
  local timing report
  timing=$(mktemp)
  report=$(/usr/bin/time -o "$timing" -f '%e %M' bench/autoplay.sh "$runner_games" "$@")
  echo "$(grep -o '"games_per_second":[0-9]*' <<<"$report" | cut -d: -f2) $(<"$timing")"
  rm -f "$timing"
}

turns_early='' turns_late='' turns_resident=''
for ((round = 1; round <= rounds; round++)); do
  for name in "${resting[@]}"; do
    command_of "$name"
    times=$(mapped_ms "${command[@]}")
    splash[$name]+=" ${times% *}" main[$name]+=" ${times#* }"
  done
  for name in "${resting[@]}"; do
    command_of "$name"
    start_game_at_rest "$(title_of "${command[0]}")" "${command[@]}"
    resident[$name]+=" $(resident_kb)" proportional[$name]+=" $(proportional_kb)"
    if ((round == 1)); then
      libraries[$name]=$(multimedia_libraries)
      sleep "$sound_out_s"
      idle[$name]=$(idle_cpu_ms)
    fi
    end_game
  done
  [[ ${libraries[bare]} == none ]] || fail "the bare window maps ${libraries[bare]}, so it is no floor without multimedia"
  start_game_at_rest "$bare_title" "$bare_turns" "$turns_folder"
  ((round > 1)) || libraries[turns]=$(multimedia_libraries)
  turns_early+=" $(cpu_ms_over_turns "$edge_turns")"
  turns_late+=" $(cpu_ms_over_turns "$edge_turns")"
  turns_resident+=" $(resident_kb)"
  end_game
done

start_at_rest "$game"
played=$(play_games "$games")
sleep "$sound_out_s"
game_idle_after=$(idle_cpu_ms)
mapfile -t sampled < <(cut -d' ' -f6 <<<"$played")
game_peak=$(peak_resident_kb "${sampled[@]}")
end_game
# The median over the games of a field of play_games: 3 CPU a turn, 4 over
# the first turns, 5 over the last.
over_games() { cut -d' ' -f"$1" <<<"$played" | median; }

classic='' expert='' monkey=''
for ((round = 1; round <= rounds; round++)); do
  classic+=$(runner_run)$'\n'
  expert+=$(runner_run --seat1 expert --seat2 expert)$'\n'
  monkey+=" $(bench/monkey.sh "$monkey_events" | grep -o '[0-9]* events/s' | cut -d' ' -f1)"
done
# The median of a field of the runner's runs: 1 games/s, 2 seconds, 3 peak kB.
runner_median() { cut -d' ' -f"$2" <<<"$1" | median; }

# A figure of the game over its floor's, as "1.23×".
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f×", a / b }'; }
row() {
  printf '| %s ' "$@"
  echo '|'
}

echo "bench/compare.sh, $started: $games computer games, $rounds rounds," \
  "on $(nproc) cores; load average $load_before at the start, $(load_average) at the end"
echo
row figure Quintroll "bare window, no multimedia" "bare window playing a WAV" "bare turns" "Quintroll ÷ floor"
row '---' '---:' '---:' '---:' '---:' '---:'
for name in "${resting[@]}"; do
  splash[$name]=$(median_of "${splash[$name]}") main[$name]=$(median_of "${main[$name]}")
  resident[$name]=$(median_of "${resident[$name]}") proportional[$name]=$(median_of "${proportional[$name]}")
done
row "exec → splash mapped, median of $rounds (ms)" "${splash[game]}" "${splash[bare]}" "${splash[sound]}" "" \
  "$(ratio "${splash[game]}" "${splash[bare]}")"
row "exec → main window mapped, median of $rounds (ms)" "${main[game]}" "${main[bare]}" "${main[sound]}" "" ""
row "resident memory at rest, median of $rounds (kB)" "${resident[game]}" "${resident[bare]}" "${resident[sound]}" \
  "" "$(ratio "${resident[game]}" "${resident[bare]}")"
row "proportional memory (PSS) at rest, median of $rounds (kB)" "${proportional[game]}" "${proportional[bare]}" \
  "${proportional[sound]}" "" ""
row "sound libraries mapped" "${libraries[game]}" "${libraries[bare]}" "${libraries[sound]}" "${libraries[turns]}" ""
row "CPU at rest over ${idle_s} s (ms)" "${idle[game]}" "${idle[bare]}" "${idle[sound]}" "" ""
while read -r number after _; do
  row "resident memory after computer game $number (kB)" "$after" "" "" "" "$(ratio "$after" "${resident[bare]}")"
done <<<"$played"
row "peak resident memory over the games (kB)" "$game_peak" "" "" "" ""
row "resident memory after $bare_turns_played turns, median of $rounds (kB)" "" "" "" \
  "$(median_of "$turns_resident")" ""
turns_cpu=$(paste -d' ' <(tr ' ' '\n' <<<"$turns_early") <(tr ' ' '\n' <<<"$turns_late") |
  awk 'NF { print ($1 + $2) / 2 }' | median)
row "CPU per computer turn of ${turn_ms} ms, median of $games games / $rounds rounds (ms)" "$(over_games 3)" "" "" \
  "$turns_cpu" "$(ratio "$(over_games 3)" "$turns_cpu")"
row "  over the game's first $edge_turns turns, the bare program's turns 1 to $edge_turns (ms)" "$(over_games 4)" \
  "" "" "$(median_of "$turns_early")" "$(ratio "$(over_games 4)" "$(median_of "$turns_early")")"
row "  over the game's last $edge_turns turns, the bare program's turns $((edge_turns + 1)) to $bare_turns_played (ms)" \
  "$(over_games 5)" "" "" "$(median_of "$turns_late")" "$(ratio "$(over_games 5)" "$(median_of "$turns_late")")"
row "CPU at rest over ${idle_s} s after the games (ms)" "$game_idle_after" "" "" "" ""
for seats in classic expert; do
  runs=${!seats}
  row "runner, ${seats^} against ${seats^}, $runner_games games, one core, median of $rounds (games/s)" \
    "$(runner_median "$runs" 1)" "" "" "" ""
  row "  timed from outside as a whole process: seconds, peak resident kB" \
    "$(runner_median "$runs" 2) s, $(runner_median "$runs" 3) kB" "" "" "" ""
done
row "monkey, $monkey_events events, one core, median of $rounds (events/s)" "$(median_of "$monkey")" "" "" "" ""
