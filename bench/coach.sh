#!/usr/bin/env bash
# The coach's figures: the runner's --review of the usual computer against the
# Expert in both seat orders on one core (each seat's luck a game against 0,
# its total plus points lost less luck against the Expert's exact expected
# total, both in standard errors, the games per second, and the chance to win
# from fresh cards against the share won), then a whole game's chances to win
# on one core and on two, and on one core a game with mistakes as the Score
# Sheet reckons it, the Expert's choice beside each costly decision.
# Usage: bench/coach.sh [games]
set -euo pipefail
cd "$(dirname "$0")/.."
runner=build/bin/quintroll-autoplay
timing=build/bench/coach_timing
[[ -x $runner && -x $timing ]] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
expected=$("$runner" --expected)
for seats in "--seat1 classic --seat2 expert" "--seat1 expert --seat2 classic"; do
    echo "$seats:"
    # shellcheck disable=SC2086
    bench/autoplay.sh "${1:-200000}" $seats --review |
        /usr/bin/python3 -c '
import json, math, sys
expected = float(sys.argv[1])
run = json.load(sys.stdin)
print("  %d games, %.0f games/s, expected total %.4f" % (run["games"], run["games_per_second"], expected))
for n, seat in enumerate(run["seats"], 1):
    review = seat["review"]
    games = review["games"]
    luck, recovered, chance = review["throw_luck"], review["total_plus_lost"], review["win_chance_from_fresh"]
    luckError = luck["sd"] / math.sqrt(games)
    split = recovered["mean"] - luck["mean"]
    won = (seat["wins"] + run["draws"] / 2) / run["games"]
    print("  seat %d (%s): luck %+.4f a game (sd %.2f), %+.2f standard errors from 0; total + lost - luck %.6f,"
          " %+.1e from the expected (%+.2f standard errors of total + lost); chance to win from fresh cards"
          " %.2f %% (se %.2f), won %.2f %%"
          % (n, seat["policy"], luck["mean"], luck["sd"], luck["mean"] / luckError, split, split - expected,
             (split - expected) / (recovered["sd"] / math.sqrt(games)), 100 * chance["chance"], 100 * chance["se"],
             100 * won))
' "$expected"
done
taskset -c 0 "$timing" build/bin/expert_policy.bin | sed -n '1p;3p'
taskset -c 0,1 "$timing" build/bin/expert_policy.bin | sed -n '2p;4p'
