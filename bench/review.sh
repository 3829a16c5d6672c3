#!/usr/bin/env bash
# The runner's review of the usual computer against the Expert, on one core:
# each seat's mean total and points lost a game by holds and by rows, and how
# far the usual computer's total plus its points lost lies from the Expert's
# exact expected total, in standard errors. Usage: bench/review.sh [games]
set -euo pipefail
cd "$(dirname "$0")/.."
runner=build/bin/quintroll-autoplay
[ -x "$runner" ] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
expected=$("$runner" --expected)
bench/autoplay.sh "${1:-200000}" --seat1 classic --seat2 expert --review |
    /usr/bin/python3 -c '
import json, math, sys
expected = float(sys.argv[1])
run = json.load(sys.stdin)
print("%d games, %.0f games/s, expected total %.4f" % (run["games"], run["games_per_second"], expected))
for n, seat in enumerate(run["seats"], 1):
    review = seat["review"]
    recovered = review["total_plus_lost"]
    error = recovered["sd"] / math.sqrt(review["games"])
    print("seat %d (%s): mean total %.4f, lost %.4f by holds and %.4f by rows, at most %.4f in a game;"
          " total plus lost %.4f, %+.2f standard errors"
          % (n, seat["policy"], seat["mean"], review["holds"], review["rows"], review["most_in_a_game"],
             recovered["mean"], (recovered["mean"] - expected) / error))
' "$expected"
