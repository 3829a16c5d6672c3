#!/bin/bash
# Runs one command with a private session bus, so the desktop's accessibility
# bus that the bus starts on demand (at-spi2-core) is ours alone, and with Qt's
# accessibility on as if a screen reader ran. Run it under with_xvfb.sh.
# Usage: with_atspi.sh <command> [args...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/private_server.sh"

readonly start_timeout_s=10

prepare_private_server "$@"

# The accessibility bus and its registry are started by the session bus and
# end with it.
mkdir -m 700 "$private_dir/runtime"
export XDG_RUNTIME_DIR=$private_dir/runtime
mkfifo "$private_dir/address"
dbus-daemon --session --nofork --nosyslog --print-address=3 \
  3>"$private_dir/address" 2>"$private_dir/dbus.log" &
server_pid=$!

address=
read -r -t "$start_timeout_s" address <"$private_dir/address" || true
[[ -n $address ]] || server_failed "the session bus did not start" "$private_dir/dbus.log"

export DBUS_SESSION_BUS_ADDRESS=$address
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

run_command "$@"
