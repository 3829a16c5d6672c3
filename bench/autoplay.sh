#!/usr/bin/env bash
# Computer-against-computer games through the game's own handlers, on one
# core: prints the runner's summary with its games per second.
# Usage: bench/autoplay.sh [games] [runner options, e.g. --seat1 expert]
set -euo pipefail
cd "$(dirname "$0")/.."
runner=build/bin/quintroll-autoplay
[ -x "$runner" ] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
exec taskset -c 0 "$runner" --games "${1:-20000}" --json "${@:2}"
