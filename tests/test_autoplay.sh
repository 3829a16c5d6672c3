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

# Seeds take the whole unsigned 64-bit range; beyond 2^53 the JSON holds the
# seed as a string, since a reader holding numbers as doubles would lose digits.
for seed in 9007199254740993 18446744073709551615; do
    a=$(results --games 5 --seed "$seed" --json) || fail "seed $seed did not end cleanly"
    b=$(results --games 5 --seed "$seed" --json) || fail "second run with seed $seed did not end cleanly"
    [ "$a" = "$b" ] || fail "seed $seed gave different games"
    case "$a" in *"\"seed\":\"$seed\""*) ;; *) fail "seed $seed not reported exactly: $a" ;; esac
    "$runner" --games 1 --seed "$seed" | grep -q "seed $seed," || fail "the table does not print seed $seed exactly"
done
[ "$(results --games 5 --seed 9007199254740992 --json)" != "$(results --games 5 --seed 9007199254740993 --json)" ] ||
    fail "seeds 2^53 and 2^53 + 1 gave the same games"
case "$(results --games 1 --seed 9007199254740992 --json)" in *'"seed":9007199254740992,'*) ;;
    *) fail "a seed up to 2^53 is not written as an integer" ;; esac

# The Expert seats: the same pace, named in the results, their expectation printed.
e=$(results --games 20 --seed 7 --seat1 expert --json) || fail "games with an Expert seat 1 did not end cleanly"
case "$e" in *'"turn_ms":{"max":9000,"min":9000}'*) ;; *) fail "an Expert turn did not take 9000 ms: $e" ;; esac
case "$e" in *'"policy":"expert"'*'"policy":"classic"'*) ;; *) fail "the seats' policies are not in the results: $e" ;; esac
case "$a" in *'"policy":"expert"'*) fail "a default seat played Expert: $a" ;; esac
expected=$("$runner" --expected) || fail "--expected failed"
[[ "$expected" =~ ^1[0-9]{2}\.[0-9]+$ ]] || fail "--expected printed '$expected'"

# --review weighs every decision against the Expert's: an Expert seat loses
# nothing in any game, the usual computer loses points; the same games as
# without it, and the readable table gives each seat's figures.
r=$(results --games 20 --seed 7 --seat2 expert --review --json) || fail "games with --review did not end cleanly"
case "$r" in *'"policy":"classic","review":{"games":20,'*) ;; *) fail "seat 1's review is missing: $r" ;; esac
case "$r" in *'"holds":0,"most_in_a_game":0,"rows":0'*) ;; *) fail "the Expert seat lost points: $r" ;; esac
plain=$(results --games 20 --seed 7 --seat2 expert --json)
[ "$(sed -E 's/,"review":\{([^{}]|\{[^{}]*\})*\}//g' <<< "$r")" = "$plain" ] || fail "--review changed the games"
case "$r" in *'"throw_luck":{"mean":'*'"win_chance_from_fresh":{"chance":'*) ;; *) fail "the review gives no luck or chance: $r" ;; esac
table=$("$runner" --games 3 --review)
grep -qE '^seat 2 lost against the Expert, a game: [0-9.]+ by holds, [0-9.]+ by rows' <<< "$table" ||
    fail "the table does not give the review"
grep -qE '^seat 1 luck a game: mean -?[0-9.]+, sd [0-9.]+; chance to win from fresh cards [0-9.]+ % ± [0-9.]+, won here [0-9.]+ %$' <<< "$table" ||
    fail "the table does not give the luck and the chance: $table"

# Each refusal exits 2 and names the argument and what was wrong with it.
games_range="--games: expected a whole number from 1 to 2147483647"
seed_range="--seed: expected a whole number from 0 to 18446744073709551615"
while IFS='|' read -r args message; do
    [ -n "$args" ] || continue
    status=0
    # shellcheck disable=SC2086
    refusal=$("$runner" $args 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "arguments '$args' exited $status, not 2"
    case "$refusal" in *"$message"*) ;; *) fail "arguments '$args' refused with '$refusal', not '$message'" ;; esac
done <<EOF_CASES
--json|--games: missing, and it is required
--games abc|$games_range, got 'abc'
--games 0|$games_range, got '0'
--games -3|$games_range, got '-3'
--games 2147483648|$games_range, got '2147483648'
--games 2.5|$games_range, got '2.5'
--games|--games: expected a value after it (--games N)
--games 3 --games 4|--games: given more than once
--games 3 --json --json|--json: given more than once
--games 3 --seed -1|$seed_range, got '-1'
--games 3 --seed +5|$seed_range, got '+5'
--games 3 --seed 18446744073709551616|$seed_range, got '18446744073709551616'
--games 3 --seed 0x10|$seed_range, got '0x10'
--games 2 --colour|unknown argument '--colour'
--games 2 --seat2 0123456789012345678901234567890123456789XYZ|got '0123456789012345678901234567890123456789...'
--expected --games 3|--expected: plays no games, so it takes no other option, got '--games'
--seed 4 --expected|--expected: plays no games, so it takes no other option, got '--seed'
--expected --json|--expected: plays no games, so it takes no other option, got '--json'
--expected --seat1 expert|--expected: plays no games, so it takes no other option, got '--seat1'
--games 2 --seat1|--seat1: expected a value after it (--seat1 classic|expert)
--games 2 --seat2 perfect|--seat2: expected classic or expert, got 'perfect'
--games 2 --review --review|--review: given more than once
EOF_CASES
echo "1 passed, 0 failed"
