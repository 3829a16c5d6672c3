#!/bin/bash
# Runs one command under the openbox window manager on the display already
# set (inside with_xvfb.sh), so windows are stacked and focused as on a
# desktop. Usage: with_openbox.sh <command> [args...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/private_server.sh"

readonly start_timeout_s=10

prepare_private_server "$@"

# A private configuration folder, so no desktop's settings reach it.
XDG_CONFIG_HOME=$private_dir openbox --sm-disable >"$private_dir/openbox.log" 2>&1 &
server_pid=$!

# openbox is managing once the root window names its check window.
for ((i = 0; i < start_timeout_s * 20; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$server_pid" 2>/dev/null || server_failed "openbox ended" "$private_dir/openbox.log"
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || server_failed "openbox did not start" "$private_dir/openbox.log"

run_command "$@"
