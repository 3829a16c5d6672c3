#!/bin/bash
# Runs one command against a private headless Wayland compositor (weston's
# headless backend), so a test can open real Wayland windows without a
# desktop. Usage: with_weston.sh <command> [args...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/private_server.sh"

readonly socket=wayland-quintroll
readonly ready_tries=100 # of 0.1 s each

prepare_private_server "$@"
chmod 700 "$private_dir"

XDG_RUNTIME_DIR=$private_dir weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --no-config --shell=desktop-shell.so >"$private_dir/weston.log" 2>&1 &
server_pid=$!

tries=0
until [[ -S $private_dir/$socket ]]; do
  if ((++tries > ready_tries)) || ! kill -0 "$server_pid" 2>/dev/null; then
    server_failed "weston did not start" "$private_dir/weston.log"
  fi
  sleep 0.1
done

export XDG_RUNTIME_DIR=$private_dir
export WAYLAND_DISPLAY=$socket
# The command is meant for this compositor, not for an X server around us.
unset DISPLAY
export QT_QPA_PLATFORM=wayland

run_command "$@"
