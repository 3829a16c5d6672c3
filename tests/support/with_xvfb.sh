#!/bin/bash
# Runs one command on a private Xvfb display, so a test can open real windows
# without a desktop. Usage: with_xvfb.sh <command> [args...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/private_server.sh"

readonly start_timeout_s=10

prepare_private_server "$@"

# Xvfb picks a free display and writes its number to fd 3 once it accepts
# clients; the FIFO hands that number over without polling.
# -noreset: a server resets when its last client leaves, and refuses whoever
# connects in that moment, such as a game started just after a probe.
mkfifo "$private_dir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$private_dir/displayfd" 2>"$private_dir/xvfb.log" &
server_pid=$!

display=
read -r -t "$start_timeout_s" display <"$private_dir/displayfd" || true
[[ -n $display ]] || server_failed "Xvfb did not start" "$private_dir/xvfb.log"

export DISPLAY=:$display
# The command is meant for this display, not for a Wayland session around us.
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

run_command "$@"
