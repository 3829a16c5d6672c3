#!/bin/bash
# Every figure of the game side by side with bare Qt programs built the same
# way: the bare window, the bare window playing a WAV through Qt's media
# player, and the bare program that shows and plays a computer turn's
# pictures and sounds on its schedule. Startup, memory at rest and over
# computer-against-computer games, CPU at rest and a computer turn, on
# private X and sound servers; then the runner's games and the monkey's
# events per second on one core. Another build's game is measured with
# QUINTROLL_BENCH_GAME=<its quintroll>.
# Usage: bench/compare.sh [computer games, 10 unless given]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly games=${1:-10}
readonly startup_runs=5
readonly bare_turn_count=10
readonly runner_games=20000
readonly monkey_events=10000000
readonly wav=build/bin/sfx/QRRD.wav
need_built "$game" "$bare_window" "$bare_sound_window" "$bare_turns" build/bin/quintroll-autoplay build/bin/quintroll-monkey

row() { printf '%-46s %12s %12s %12s %12s\n' "$@"; }
games_per_second() { grep -o '"games_per_second":[0-9]*' | cut -d: -f2; }
# The figure of a game's line from play_games: field 2 RSS, 3 CPU a turn,
# 4 early, 5 late. Usage: after_game <game> <field>
after_game() { awk -v g="$1" -v f="$2" '$1 == g { print $f }' <<<"$played"; }

read -r game_splash game_main < <(mapped_ms "$startup_runs" "$game")
read -r bare_splash bare_main < <(mapped_ms "$startup_runs" "$bare_window")
read -r sound_splash sound_main < <(mapped_ms "$startup_runs" "$bare_sound_window" "$wav")

start_at_rest "$game"
game_rest=$(resident_kb)
game_pss=$(proportional_kb)
game_idle=$(idle_cpu_ms)
played=$(play_games "$games")
game_idle_after=$(idle_cpu_ms)
game_peak=$(peak_resident_kb)
end_game

start_at_rest "$bare_window"
bare_rest=$(resident_kb)
bare_pss=$(proportional_kb)
bare_idle=$(idle_cpu_ms)
end_game

start_game_at_rest "$bare_title" "$bare_sound_window" "$wav"
sound_rest=$(resident_kb)
sound_pss=$(proportional_kb)
sound_idle=$(idle_cpu_ms)
end_game

start_game_at_rest "$bare_title" "$bare_turns" build/bin
turns_rest=$(resident_kb)
turns_early=$(cpu_ms_over_turns "$edge_turns")
turns_late=$(cpu_ms_over_turns "$((bare_turn_count - edge_turns))")
turns_played=$(resident_kb)
end_game

classic=$(bench/autoplay.sh "$runner_games" | games_per_second)
expert=$(bench/autoplay.sh "$runner_games" --seat1 expert --seat2 expert | games_per_second)
monkey=$(bench/monkey.sh "$monkey_events" | grep -o '[0-9]* events/s' | cut -d' ' -f1)

row "" "Quintroll" "bare window" "bare + WAV" "bare turns"
row "exec to splash mapped, median of $startup_runs (ms)" "$game_splash" "$bare_splash" "$sound_splash" "-"
row "exec to main window mapped, median (ms)" "$game_main" "$bare_main" "$sound_main" "-"
row "resident memory at rest (kB)" "$game_rest" "$bare_rest" "$sound_rest" "$turns_rest"
row "proportional memory at rest (kB)" "$game_pss" "$bare_pss" "$sound_pss" "-"
row "CPU at rest over ${idle_s} s (ms)" "$game_idle" "$bare_idle" "$sound_idle" "-"
for number in 1 2 5 10; do
  ((number <= games)) || continue
  row "resident memory after computer game $number (kB)" "$(after_game "$number" 2)" "-" "-" "-"
done
row "resident memory after $bare_turn_count turns (kB)" "-" "-" "-" "$turns_played"
row "peak resident memory (kB)" "$game_peak" "-" "-" "-"
row "CPU per computer turn of ${turn_ms} ms, game 1 (ms)" "$(after_game 1 3)" "-" "-" "-"
row "  its first $edge_turns turns (ms)" "$(after_game 1 4)" "-" "-" "$turns_early"
row "  its last $edge_turns turns (ms)" "$(after_game 1 5)" "-" "-" "$turns_late"
row "CPU per computer turn, game $games (ms)" "$(after_game "$games" 3)" "-" "-" "-"
row "CPU at rest after the games over ${idle_s} s (ms)" "$game_idle_after" "-" "-" "-"
row "runner, Classic seats, $runner_games games (games/s)" "$classic" "-" "-" "-"
row "runner, Expert seats, $runner_games games (games/s)" "$expert" "-" "-" "-"
row "monkey, $monkey_events events (events/s)" "$monkey" "-" "-" "-"
