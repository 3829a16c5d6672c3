# shellcheck shell=bash
# The frame of the wrappers that run one command against a private server
# (with_xvfb.sh, with_pulseaudio.sh). A wrapper calls prepare_private_server,
# starts its server in the background in private_dir, sets server_pid, waits
# until the server answers, exports what the command needs to reach it, and
# ends with run_command.

private_dir=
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
  rm -rf "$private_dir"
}

# Checks that there is a command, makes the private folder and, on any exit,
# ends the command and the server and removes the folder.
prepare_private_server() {
  if (($# == 0)); then
    echo "usage: $0 <command> [args...]" >&2
    exit 2
  fi
  private_dir=$(mktemp -d)
  trap cleanup EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# The server did not come up: says so with its log, and gives up.
server_failed() {
  local what=$1 log=$2
  echo "$0: $what; its log:" >&2
  cat "$log" >&2
  exit 1
}

# Runs the command, keeping our stdin, and exits with its status.
run_command() {
  local status=0
  "$@" <&0 &
  command_pid=$!
  wait "$command_pid" || status=$?
  command_pid=
  exit "$status"
}
