#!/bin/bash
# Every figure of the game side by side with a bare Qt window built the same
# way: startup, memory and CPU at rest and in a computer-against-computer
# game, on private X and sound servers; then the runner's games and the
# monkey's events per second on one core.
# Usage: bench/compare.sh [turns of the computer game]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source bench/window_figures.sh
run_on_private_servers "$@"

readonly turns=${1:-4}
readonly startup_runs=5
readonly runner_games=20000
readonly monkey_events=10000000
need_built "$game" "$bare_window" build/bin/quintroll-autoplay build/bin/quintroll-monkey

row() { printf '%-46s %14s %16s\n' "$@"; }
games_per_second() { grep -o '"games_per_second":[0-9]*' | cut -d: -f2; }

read -r game_splash game_main < <(mapped_ms "$startup_runs" "$game")
read -r bare_splash bare_main < <(mapped_ms "$startup_runs" "$bare_window")

start_at_rest "$game"
game_rest=$(resident_kb)
game_idle=$(idle_cpu_ms)
game_turn=$(cpu_ms_per_turn "$turns")
game_playing=$(resident_kb)
game_peak=$(peak_resident_kb)
end_game

start_at_rest "$bare_window"
bare_rest=$(resident_kb)
bare_idle=$(idle_cpu_ms)
bare_peak=$(peak_resident_kb)
end_game

classic=$(bench/autoplay.sh "$runner_games" | games_per_second)
expert=$(bench/autoplay.sh "$runner_games" --seat1 expert --seat2 expert | games_per_second)
monkey=$(bench/monkey.sh "$monkey_events" | grep -o '[0-9]* events/s' | cut -d' ' -f1)

row "" "Quintroll" "bare Qt window"
row "exec to splash mapped, median of $startup_runs (ms)" "$game_splash" "$bare_splash"
row "exec to main window mapped, median (ms)" "$game_main" "$bare_main"
row "resident memory at rest (kB)" "$game_rest" "$bare_rest"
row "resident memory in a computer game (kB)" "$game_playing" "-"
row "peak resident memory (kB)" "$game_peak" "$bare_peak"
row "CPU at rest over ${idle_s} s (ms)" "$game_idle" "$bare_idle"
row "CPU per computer turn of ${turn_ms} ms, $turns turns (ms)" "$game_turn" "-"
row "runner, Classic seats, $runner_games games (games/s)" "$classic" "-"
row "runner, Expert seats, $runner_games games (games/s)" "$expert" "-"
row "monkey, $monkey_events events (events/s)" "$monkey" "-"
