#!/bin/bash
# Becomes a private PulseAudio server with a null sink, listening on
# <folder>/native and keeping its config, cookie and state in the folder,
# whatever HOME holds; as root it only warns that it is not meant to run as
# root. It logs on stderr. Usage: pulseaudio_server.sh <folder>
set -euo pipefail
readonly folder=$1 sink=quintroll_null

mkdir -p "$folder/config"
HOME=$folder XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder \
  exec pulseaudio -n --daemonize=no --use-pid-file=no --system=no \
  --realtime=no --high-priority=no \
  --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" \
  -L "module-null-sink sink_name=$sink norewinds=1" \
  -L "module-always-sink"
