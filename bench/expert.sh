#!/usr/bin/env bash
# The Expert computer's figures on one core: the build-time solve, the
# table's size, the read and the decisions, the exact expected OVERALL TOTAL
# and the runner's Expert games against it and against the usual computer.
# Usage: bench/expert.sh [games]
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-200000}
runner=build/bin/quintroll-autoplay
solver=build/tools/make_policy/make_policy
table=build/bin/expert_policy.bin
timing=build/bench/expert_timing
[[ -x $runner && -x $solver && -x $timing ]] ||
    { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
start=$(date +%s.%N)
taskset -c 0 "$solver" "$scratch"
echo "build step (solve and write): $(awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.2f", end - start }') s"
echo "table on disk: $(stat -c %s "$table") bytes"
cat "$table" > /dev/null
taskset -c 0 "$timing" "$table" 20000
echo "expected OVERALL TOTAL: $("$runner" --expected)"
for seats in "--seat1 expert --seat2 expert" "--seat1 expert --seat2 classic" "--seat1 classic --seat2 expert"; do
    echo "$seats:"
    # shellcheck disable=SC2086
    bench/autoplay.sh "$games" $seats
done
