#!/usr/bin/env bash
# Random events through the game's own controls with every invariant checked
# after each, on one core: prints the events per second.
set -euo pipefail
cd "$(dirname "$0")/.."
monkey=build/bin/quintroll-monkey
[ -x "$monkey" ] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
exec taskset -c 0 "$monkey" --seed "${2:-1}" --events "${1:-10000000}"
