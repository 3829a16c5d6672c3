#!/bin/bash
# The monkey and its rules find faults put into the game by hand, each in a
# copy of the tree built aside: a card that takes a second commit, THROW
# DICE live in the computer's turn, a die held outside the holding phase, a
# commit its listeners are never told of.
# Usage: test_monkey_faults.sh <source folder>
set -euo pipefail

readonly source_dir=$1
readonly events=300000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/tree" -xf -
# Built only to run the monkey: light optimisation and no debug information
# build in two thirds of the time.
cmake -S "$work/tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Quick -DCMAKE_CXX_FLAGS_QUICK=-O1 >"$work/configure.log"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Breaks one file with a Perl substitution, builds the monkey, expects it
# to report the rule (an extended pattern: a fault may break either of two),
# and mends the file again.
finds() {
  local file=$work/tree/$1 change=$2 rule=$3 status=0
  cp "$file" "$work/mended"
  perl -0pi -e "$change" "$file"
  cmp -s "$file" "$work/mended" && fail "the fault for '$rule' no longer fits $1"
  cmake --build "$work/build" --target quintroll-monkey -j"$(nproc)" >"$work/build.log" || fail "build: $(tail "$work/build.log")"
  "$work/build/bin/quintroll-monkey" --seed 1 --events "$events" >"$work/found.txt" 2>&1 || status=$?
  ((status == 1)) || fail "the monkey missed the fault for '$rule' (exit $status)"
  grep -Eq "broke \"($rule)\"" "$work/found.txt" || fail "the monkey found another rule: $(head -1 "$work/found.txt")"
  echo "found: $(head -1 "$work/found.txt")"
  cp "$work/mended" "$file"
}

finds src/windows/commit.cpp 's/    Image1.setEnabled\(false\);\n//' \
  "a person's input never acts in a computer's turn|one commit a turn"
finds src/windows/throwing.cpp 's/    if \(!isComputerTurn\(\)\)\n        roller.setEnabled\(true\);/    roller.setEnabled(true);/' \
  "a person's input never acts in a computer's turn"
finds src/windows/holding.cpp 's/    else if \(state.hold_enabled\)/    else/' "game-state record"
finds src/windows/commit.cpp 's/    events.committed\(state, row\);\n//' "each commit is told"
