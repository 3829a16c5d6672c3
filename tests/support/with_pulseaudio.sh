#!/bin/bash
# Runs one command against a private PulseAudio server with a null sink, so
# sound tests play real audio without a sound card and without touching the
# user's own server. Usage: with_pulseaudio.sh <command> [args...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/private_server.sh"

readonly sink=quintroll_null
readonly ready_tries=100 # of 0.1 s each

prepare_private_server "$@"

"$(dirname "${BASH_SOURCE[0]}")/pulseaudio_server.sh" "$private_dir" 2>"$private_dir/pulseaudio.log" &
server_pid=$!

export XDG_RUNTIME_DIR=$private_dir
export PULSE_SERVER=unix:$private_dir/native

tries=0
until pactl info >/dev/null 2>&1; do
  if ! kill -0 "$server_pid" 2>/dev/null || ((++tries > ready_tries)); then
    server_failed "the private PulseAudio server did not answer" "$private_dir/pulseaudio.log"
  fi
  sleep 0.1
done
pactl set-default-sink "$sink"

run_command "$@"
