#!/usr/bin/env bash
# The user-interface thread's time in the media calls of a throw, on the real
# sound device playing into a private null sink, with a good roll sound and
# with damaged ones. Usage: bench/media_calls.sh [throws]
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/bench/media_calls
[ -x "$program" ] || { echo "build the project first (./test or cmake --build --preset default)" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen exec tests/support/with_pulseaudio.sh "$program" build/bin "${1:-5}"
