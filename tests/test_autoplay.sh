#!/usr/bin/env bash
# The headless runner: whole games end cleanly, a seed replays its games, and
# bad arguments are refused.
set -euo pipefail
runner=$1
fail() { echo "FAIL: $*"; exit 1; }

# Drops the wall-clock figures, which differ from run to run. The runner's
# output is taken first, so its own exit status is the one tested.
results() {
    local out
    out=$("$runner" "$@") || return 1
    sed -E 's/"(seconds|games_per_second)":[0-9.e+-]+,?//g' <<< "$out"
}

a=$(results --games 40 --seed 7 --json) || fail "40 games with seed 7 did not end cleanly"
b=$(results --games 40 --seed 7 --json) || fail "second run with seed 7 did not end cleanly"
c=$(results --games 40 --seed 8 --json) || fail "40 games with seed 8 did not end cleanly"
[ "$a" = "$b" ] || fail "the same seed gave different games"
[ "$a" != "$c" ] || fail "different seeds gave the same games"
case "$a" in *'"unfinished":0'*) ;; *) fail "unfinished games: $a" ;; esac
case "$a" in *'"turn_ms":{"max":9000,"min":9000}'*) ;; *) fail "a computer turn did not take 9000 ms: $a" ;; esac
case "$a" in *'"game_ms":{"max":234000,"min":234000}'*) ;; *) fail "a game did not take 234000 ms: $a" ;; esac

"$runner" --games 3 > /dev/null || fail "the readable table run failed"
for args in "" "--games 0" "--games x" "--seed 3" "--games 2 --colour"; do
    status=0
    # shellcheck disable=SC2086
    "$runner" $args > /dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "arguments '$args' were not refused with exit 2"
done
# The Expert seats: the same pace, named in the results, their expectation printed.
e=$(results --games 20 --seed 7 --seat1 expert --json) || fail "games with an Expert seat 1 did not end cleanly"
case "$e" in *'"turn_ms":{"max":9000,"min":9000}'*) ;; *) fail "an Expert turn did not take 9000 ms: $e" ;; esac
case "$e" in *'"policy":"expert"'*'"policy":"classic"'*) ;; *) fail "the seats' policies are not in the results: $e" ;; esac
case "$a" in *'"policy":"expert"'*) fail "a default seat played Expert: $a" ;; esac
expected=$("$runner" --expected) || fail "--expected failed"
[[ "$expected" =~ ^1[0-9]{2}\.[0-9]+$ ]] || fail "--expected printed '$expected'"
for args in "--games 2 --seat1" "--games 2 --seat2 perfect"; do
    status=0
    # shellcheck disable=SC2086
    "$runner" $args > /dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "arguments '$args' were not refused with exit 2"
done
echo "1 passed, 0 failed"
