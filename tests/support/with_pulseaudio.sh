#!/bin/bash
# Runs one command against a private PulseAudio server with a null sink, so
# sound tests play real audio without a sound card and without touching the
# user's own server. Usage: with_pulseaudio.sh <command> [args...]
set -euo pipefail

readonly sink=quintroll_null
readonly ready_tries=100 # of 0.1 s each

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

# The server keeps its config, cookie and state in the private folder, whatever
# HOME holds; as root it only warns that it is not meant to run as root.
mkdir "$dir/config"
HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir \
  pulseaudio -n --daemonize=no --use-pid-file=no --system=no \
  --realtime=no --high-priority=no \
  --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
  -L "module-null-sink sink_name=$sink norewinds=1" \
  -L "module-always-sink" \
  2>"$dir/pulseaudio.log" &
server_pid=$!

export XDG_RUNTIME_DIR=$dir
export PULSE_SERVER=unix:$dir/native

tries=0
until pactl info >/dev/null 2>&1; do
  if ! kill -0 "$server_pid" 2>/dev/null || ((++tries > ready_tries)); then
    echo "$0: the private PulseAudio server did not answer; its log:" >&2
    cat "$dir/pulseaudio.log" >&2
    exit 1
  fi
  sleep 0.1
done
pactl set-default-sink "$sink"

status=0
"$@" <&0 &
command_pid=$!
wait "$command_pid" || status=$?
command_pid=
exit "$status"
