#!/bin/bash
# Starts the game on the current X display with its private accessibility bus
# (run it under with_xvfb.sh and with_atspi.sh) and reads it as a screen
# reader does, in test_screen_reader.py.
# Usage: test_screen_reader.sh <path of the quintroll program>
set -euo pipefail

readonly program=$1
tests_dir=$(dirname "${BASH_SOURCE[0]}")
readonly tests_dir

# shellcheck source-path=SCRIPTDIR
source "$tests_dir/support/game_process.sh"

start_game_at_rest "$main_title" "$program"
# Debian's python3-pyatspi is for the system's Python, whatever python3 is first on the path.
/usr/bin/python3 "$tests_dir/test_screen_reader.py"
