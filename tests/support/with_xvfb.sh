#!/bin/bash
# Runs one command on a private Xvfb display, so a test can open real windows
# without a desktop. Usage: with_xvfb.sh <command> [args...]
set -euo pipefail

readonly start_timeout_s=10

if (($# == 0)); then
  echo "usage: $0 <command> [args...]" >&2
  exit 2
fi

dir=$(mktemp -d)
server_pid=
command_pid=

cleanup() {
  if [[ -n $command_pid ]]; then
    kill "$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
  fi
  if [[ -n $server_pid ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display and writes its number to fd 3 once it accepts
# clients; the FIFO hands that number over without polling.
mkfifo "$dir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
  3>"$dir/displayfd" 2>"$dir/xvfb.log" &
server_pid=$!

display=
read -r -t "$start_timeout_s" display <"$dir/displayfd" || true
if [[ -z $display ]]; then
  echo "$0: Xvfb did not start; its log:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=:$display
# The command is meant for this display, not for a Wayland session around us.
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

status=0
"$@" <&0 &
command_pid=$!
wait "$command_pid" || status=$?
command_pid=
exit "$status"
