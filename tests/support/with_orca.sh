#!/bin/bash
# Runs one command with the Orca screen reader listening, its speech written
# to its debug log ($ORCA_LOG) instead of a synthesiser. Run it under
# with_xvfb.sh and with_atspi.sh. Exits 77 (a skipped test) where Orca is not
# installed. With QUINTROLL_ORCA_SPEECH=speech-dispatcher, Orca keeps its
# default settings and speaks through the speech server that runs beside it,
# its speech still in the log (the speech bench).
# Usage: with_orca.sh <command> [args...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/private_server.sh"

readonly start_timeout_s=20
readonly lock_timeout_s=600
readonly stop_grace_s=3
settings_dir=$(dirname "${BASH_SOURCE[0]}")/orca
readonly settings_dir

if ! command -v orca >/dev/null; then
  echo "SKIP: Orca is not installed (scripts/setup.sh installs it)" >&2
  exit 77
fi

prepare_private_server "$@"

# Orca runs once per user: it refuses to start beside another Orca of ours,
# so test runs in other trees of this machine take turns.
exec 9>"${TMPDIR:-/tmp}/quintroll-orca-$(id -u).lock"
flock -w "$lock_timeout_s" 9 || { echo "$0: another Orca test held the lock for ${lock_timeout_s} s" >&2; exit 1; }

# Orca keeps its settings and caches under the home folders; ours are private.
export HOME=$private_dir/home
mkdir -p "$HOME" "$private_dir/prefs"
if [[ ${QUINTROLL_ORCA_SPEECH:-} == speech-dispatcher ]]; then
  cp "$settings_dir/orca-customizations.py" "$private_dir/prefs/"
else
  cp "$settings_dir"/* "$private_dir/prefs/"
fi
export ORCA_LOG=$private_dir/orca.log

# Orca handles SIGTERM only between the events it is sent, so one left idle
# is stopped with SIGKILL after a grace period.
orca_pid=
# shellcheck disable=SC2317 # run by the EXIT trap
end_orca() {
  [[ -n $orca_pid ]] || return 0
  kill "$orca_pid" 2>/dev/null || true
  for ((tenths = 0; tenths < stop_grace_s * 10; ++tenths)); do
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$orca_pid" 2>/dev/null || true
  wait "$orca_pid" 2>/dev/null || true
}
trap 'cleanup; end_orca' EXIT

orca --user-prefs "$private_dir/prefs" --debug-file "$ORCA_LOG" >"$private_dir/orca.out" 2>&1 &
orca_pid=$!

ready() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG" 2>/dev/null; }
for ((tenths = 0; tenths < start_timeout_s * 10; ++tenths)); do
  ready && break
  kill -0 "$orca_pid" 2>/dev/null || server_failed "Orca ended at start" "$private_dir/orca.out"
  sleep 0.1
done
ready || server_failed "Orca did not start" "$private_dir/orca.out"

run_command "$@"
